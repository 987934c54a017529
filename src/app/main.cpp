#include <cstdio>

int main() {
    std::puts("addon-app: not built yet");
    return 0;
}

package jnitest;

/** Stands in for android.content.Context: what a plugin declares it takes. */
public class TestContext {
    private final String name;

    public TestContext(String name) {
        this.name = name;
    }

    @Override
    public String toString() {
        return getClass().getSimpleName() + " " + name;
    }
}

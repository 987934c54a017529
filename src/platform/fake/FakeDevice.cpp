#include "platform/fake/FakeDevice.h"

#include "platform/testing/FakeDevice.h"

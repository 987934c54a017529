#pragma once
// A banner of one network. It stays hidden when it loads and raises OnLoadedEvent with itself;
// Show makes it visible. OnLoadedEvent may be raised on an SDK thread (the AdMob banner's is), so
// it is a thread-safe event and its handlers must be safe to run off the main thread.
#include "base/ThreadSafeEvent.h"

namespace AD {

class IBanner {
public:
    virtual ~IBanner() = default;
    Base::ThreadSafeEvent<IBanner*> OnLoadedEvent;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace AD

#pragma once
// The rating control's behaviour: the first press runs the store's in-app review (its own rating
// sheet over the app); if the service reports a failure, and on every later press, the app's page
// in the store opens in the browser instead. The key "UserRatedUs" is written before the first
// attempt, whatever its outcome, so the in-app review is attempted at most once per installation.
//
// The review runs as a routine of this object, polling the service once a frame. An error raised
// by the service ends it and goes to the log of unobserved failures; no store page opens then.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Utils {

class InAppReview : public Engine::ComponentOf<InAppReview> {
public:
    static constexpr const char* UserRatedUsKey = "UserRatedUs";

    // Called by a control.
    void RateUs();

    // "https://<store host>/store/apps/details?id=<package id>", built on creation.
    const std::string& AppBundleUrl() const { return _appBundleUrl; }

protected:
    void OnCreate() override;

private:
    Engine::Routine RateInApp();
    void RateByLink();

    std::string _appBundleUrl;
};

}  // namespace Utils

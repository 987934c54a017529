#pragma once
// The rating control's behaviour: a press runs the store's in-app review (its own rating sheet
// over the app) until the service has once accepted a review request; if the service reports a
// failure, and on every press after that acceptance, the app's page in the store opens in the
// browser instead. The key "UserRatedUs" is written when the request is accepted, so the in-app
// review is launched at most once per installation, and a service that fails before it accepts
// (reports an unsuccessful request, or raises an error) leaves the next press its own attempt.
// A press while a review is under way only opens the store page.
//
// The review runs as a routine of this object, polling the service once a frame. An error raised
// by the service ends it and goes to the log of unobserved failures; no store page opens then.
#include <memory>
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
    // Held by the running review routine: expired once it ends, however it ends (done, an error,
    // dropped with its object).
    std::weak_ptr<const bool> _runningReview;
};

}  // namespace Utils

package org.addonapp.glue.ads;

import android.app.Activity;

/**
 * The AdMob SDK as the adapters use it; the app's build implements it over the SDK (which is not
 * on Maven Central, so the glue does not name it). Every method is called on the UI thread; the
 * listener may be called on any thread, never inside the call that loads or shows.
 */
public interface AdmobPort {
    enum Format { BANNER, INTERSTITIAL, REWARDED }

    interface Listener {
        void loaded();

        void failedToLoad(String message);

        /** A full-screen ad left the screen. */
        void closed();

        void failedToShow(String message);

        void earnedReward();
    }

    void initialize(Activity activity, Runnable onComplete);

    /**
     * Loads one ad of the unit, replacing the unit's previous one. The banner is the SDK's
     * standard size at the bottom of the screen, hidden until shown; it refreshes itself and
     * tells each refresh as loaded. nonPersonalised is the request's "npa" network extra.
     */
    void load(Activity activity, Format format, String unitId, boolean nonPersonalised,
            Listener listener);

    void show(Activity activity, Format format, String unitId);

    void hideBanner(String unitId);
}

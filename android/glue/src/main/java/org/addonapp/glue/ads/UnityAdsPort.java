package org.addonapp.glue.ads;

import android.app.Activity;

/**
 * The Unity Ads SDK as the adapters use it; the app's build implements it over the SDK (whose
 * archive on Maven Central needs AndroidX, which is not there). Called on the UI thread; the
 * callback may be called on any thread, never inside the call that caused it, with the events
 * below and their detail text:
 *
 * <pre>
 *   init.complete   ""                      init.failed    ERROR "\n" MESSAGE
 *   load.loaded     PLACEMENT               load.failed    PLACEMENT "\n" ERROR "\n" MESSAGE
 *   show.start      PLACEMENT               show.click     PLACEMENT
 *   show.complete   PLACEMENT "\n" STATE    show.failure   PLACEMENT "\n" ERROR "\n" MESSAGE
 *   banner.loaded   PLACEMENT               banner.failed  PLACEMENT "\n" MESSAGE
 * </pre>
 *
 * ERROR and STATE are the SDK's names of its values (NO_FILL, COMPLETED, SKIPPED...); only the
 * last field, the SDK's message, may hold a line break.
 */
public interface UnityAdsPort {
    interface Callback {
        void on(String event, String detail);
    }

    void initialize(Activity activity, String gameId, boolean testMode, Callback callback);

    void setMetaData(Activity activity, String category, String key, String value);

    boolean isInitialized();

    void load(String placementId, Callback callback);

    void show(Activity activity, String placementId, Callback callback);

    /** position: TOP_LEFT ... BOTTOM_CENTER ... CENTER, the SDK's banner positions. */
    void loadBanner(Activity activity, String placementId, String position, Callback callback);

    void showBanner(String placementId);

    /** Hides the banner without destroying it. */
    void hideBanner();
}

package org.addonapp.glue.ads;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import android.app.Activity;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.addonapp.glue.AppGlue;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.annotation.Config;

/** The ad adapters between the engine thread, the UI thread and a stand-in SDK. */
@RunWith(RobolectricTestRunner.class)
@Config(sdk = 35)
public class AdAdaptersTest {
    private final ArrayDeque<Runnable> uiThread = new ArrayDeque<>();
    private final List<String> toEngine = new ArrayList<>();

    /** An AdMob SDK that records its calls and keeps each load's listener. */
    static final class FakeAdmob implements AdmobPort {
        final List<String> calls = new ArrayList<>();
        final List<Listener> listeners = new ArrayList<>();

        @Override
        public void initialize(Activity activity, Runnable onComplete) {
            calls.add("initialize");
            onComplete.run();
        }

        @Override
        public void load(Activity activity, Format format, String unitId, boolean npa, Listener l) {
            calls.add("load " + format + " " + unitId + " npa=" + npa);
            listeners.add(l);
        }

        @Override
        public void show(Activity activity, Format format, String unitId) {
            calls.add("show " + format + " " + unitId);
        }

        @Override
        public void hideBanner(String unitId) {
            calls.add("hide " + unitId);
        }
    }

    @Before
    public void setUp() {
        AppGlue.currentActivity = Robolectric.buildActivity(Activity.class).setup().get();
        AdRelay.use(uiThread::add, (n, e, d) -> toEngine.add(n + " " + e + " " + d));
    }

    @After
    public void tearDown() {
        AdmobAds.use(null);
        UnityAdsAds.use(null);
        AdRelay.use(AppGlue.uiThread(), (n, e, d) -> {});
        AppGlue.currentActivity = null;
    }

    private void runUiThread() {
        while (!uiThread.isEmpty()) {
            uiThread.poll().run();
        }
    }

    @Test
    public void admobCallsRunOnTheUiThreadAndItsCallbacksGoToTheEngine() {
        FakeAdmob sdk = new FakeAdmob();
        AdmobAds.use(sdk);
        AdmobAds.Initialize();
        AdmobAds.Load("interstitial", "unit-i", "1");
        assertTrue("the engine's call only queues the work", sdk.calls.isEmpty());
        runUiThread();
        assertEquals(Arrays.asList("initialize", "load INTERSTITIAL unit-i npa=true"), sdk.calls);
        assertFalse(AdmobAds.IsLoaded("interstitial", "unit-i"));

        sdk.listeners.get(0).loaded();
        assertTrue(AdmobAds.IsLoaded("interstitial", "unit-i"));
        AdmobAds.Show("interstitial", "unit-i");
        assertFalse("a shown ad is used up", AdmobAds.IsLoaded("interstitial", "unit-i"));
        runUiThread();
        sdk.listeners.get(0).closed();
        sdk.listeners.get(0).failedToShow("line one\nline two");

        assertEquals(Arrays.asList("Admob init.complete ", "Admob interstitial.loaded unit-i",
                "Admob interstitial.closed unit-i",
                "Admob interstitial.failedToShow unit-i\nline one\nline two"), toEngine);
    }

    @Test
    public void aNewLoadOfAUnitSilencesTheAdItReplaces() {
        FakeAdmob sdk = new FakeAdmob();
        AdmobAds.use(sdk);
        AdmobAds.Load("rewarded", "unit-r", "0");
        AdmobAds.Load("rewarded", "unit-r", "0");
        runUiThread();
        sdk.listeners.get(0).loaded();
        sdk.listeners.get(0).earnedReward();
        assertFalse(AdmobAds.IsLoaded("rewarded", "unit-r"));
        assertTrue(toEngine.isEmpty());

        sdk.listeners.get(1).loaded();
        sdk.listeners.get(1).earnedReward();
        assertTrue(AdmobAds.IsLoaded("rewarded", "unit-r"));
        assertEquals(Arrays.asList("Admob rewarded.loaded unit-r", "Admob rewarded.earnedReward unit-r"),
                toEngine);
    }

    @Test
    public void withoutTheSdksEveryRequestFailsAndSaysWhy() {
        AdmobAds.Load("banner", "unit-b", "0");
        UnityAdsAds.Initialize("1234567", "true");
        UnityAdsAds.Load("Interstitial_Android");
        runUiThread();
        assertFalse(UnityAdsAds.IsInitialized());
        assertEquals(Arrays.asList("Admob banner.failedToLoad unit-b\nno AdMob SDK in this build",
                "UnityAds init.failed INTERNAL_ERROR\nno Unity Ads SDK in this build",
                "UnityAds load.failed Interstitial_Android\nINITIALIZE_FAILED\nno Unity Ads SDK in this build"),
                toEngine);
    }

    @Test
    public void unityAdsCallbacksReachTheEngineUnchanged() {
        List<String> calls = new ArrayList<>();
        UnityAdsAds.use(new UnityAdsPort() {
            @Override
            public void initialize(Activity a, String gameId, boolean testMode, Callback c) {
                calls.add("initialize " + gameId + " test=" + testMode);
                c.on("init.complete", "");
            }

            @Override
            public void setMetaData(Activity a, String category, String key, String value) {
                calls.add("meta " + category + " " + key + "=" + value);
            }

            @Override
            public boolean isInitialized() {
                return true;
            }

            @Override
            public void load(String placementId, Callback c) {
                calls.add("load " + placementId);
                c.on("load.loaded", placementId);
            }

            @Override
            public void show(Activity a, String placementId, Callback c) {
                calls.add("show " + placementId + " over " + (a == AppGlue.currentActivity));
                c.on("show.complete", placementId + "\nSKIPPED");
            }

            @Override
            public void loadBanner(Activity a, String placementId, String position, Callback c) {
                calls.add("banner " + placementId + " " + position);
            }

            @Override
            public void showBanner(String placementId) {}

            @Override
            public void hideBanner() {}
        });
        UnityAdsAds.SetMetaData("gdpr", "consent", "false");
        UnityAdsAds.Initialize("1234567", "false");
        UnityAdsAds.Load("Rewarded_Android");
        UnityAdsAds.Show("Rewarded_Android");
        UnityAdsAds.LoadBanner("Banner_Android", "BOTTOM_CENTER");
        runUiThread();

        assertEquals(Arrays.asList("meta gdpr consent=false", "initialize 1234567 test=false",
                "load Rewarded_Android", "show Rewarded_Android over true",
                "banner Banner_Android BOTTOM_CENTER"), calls);
        assertEquals(Arrays.asList("UnityAds init.complete ", "UnityAds load.loaded Rewarded_Android",
                "UnityAds show.complete Rewarded_Android\nSKIPPED"), toEngine);
    }
}

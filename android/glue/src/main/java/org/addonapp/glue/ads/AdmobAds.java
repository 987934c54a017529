package org.addonapp.glue.ads;

import java.util.HashMap;
import java.util.Locale;
import java.util.Map;

/**
 * The AdMob adapter the native side calls by name (static methods of text arguments, which is
 * what its Java bridge passes). Callbacks reach the engine as nativeAdCallback("Admob", EVENT,
 * DETAIL):
 *
 * <pre>
 *   init.complete          ""
 *   FORMAT.loaded          UNIT
 *   FORMAT.failedToLoad    UNIT "\n" MESSAGE
 *   FORMAT.closed          UNIT
 *   FORMAT.failedToShow    UNIT "\n" MESSAGE
 *   FORMAT.earnedReward    UNIT
 * </pre>
 *
 * FORMAT is banner, interstitial or rewarded. A new load of a unit replaces its previous ad: the
 * old one's later callbacks are dropped, so the engine hears only of the ad it last asked for.
 */
public final class AdmobAds {
    public static final String NETWORK = "Admob";

    private static volatile AdmobPort port;
    // Written on the UI thread, read on the engine thread (IsLoaded).
    private static final Map<String, Integer> generations = new HashMap<>();
    private static final Map<String, Boolean> loaded = new HashMap<>();

    private AdmobAds() {}

    /** The SDK; without one every load fails with a message that says so. */
    public static void use(AdmobPort sdk) {
        port = sdk;
        synchronized (generations) {
            generations.clear();
            loaded.clear();
        }
    }

    public static void Initialize() {
        AdRelay.onUiThread(() -> {
            AdmobPort sdk = port;
            if (sdk == null) {
                return;  // nothing will load; each load says why
            }
            sdk.initialize(AdRelay.activity(), () -> AdRelay.send(NETWORK, "init.complete", ""));
        });
    }

    /** nonPersonalised: "1" for non-personalised ads, "0" for personalised ones. */
    public static void Load(String format, String unitId, String nonPersonalised) {
        final AdmobPort.Format f = formatOf(format);
        final String key = key(f, unitId);
        final int generation;
        synchronized (generations) {
            generation = generations.getOrDefault(key, 0) + 1;
            generations.put(key, generation);
            loaded.put(key, false);
        }
        AdRelay.onUiThread(() -> {
            AdmobPort sdk = port;
            if (sdk == null) {
                AdRelay.send(NETWORK, name(f) + ".failedToLoad", unitId + "\nno AdMob SDK in this build");
                return;
            }
            sdk.load(AdRelay.activity(), f, unitId, "1".equals(nonPersonalised),
                    new Relay(f, unitId, generation));
        });
    }

    public static boolean IsLoaded(String format, String unitId) {
        synchronized (generations) {
            return loaded.getOrDefault(key(formatOf(format), unitId), false);
        }
    }

    /** A full-screen ad is shown once: it is no longer loaded. */
    public static void Show(String format, String unitId) {
        final AdmobPort.Format f = formatOf(format);
        if (f != AdmobPort.Format.BANNER) {
            synchronized (generations) {
                loaded.put(key(f, unitId), false);
            }
        }
        AdRelay.onUiThread(() -> {
            AdmobPort sdk = port;
            if (sdk == null) {
                AdRelay.send(NETWORK, name(f) + ".failedToShow", unitId + "\nno AdMob SDK in this build");
                return;
            }
            sdk.show(AdRelay.activity(), f, unitId);
        });
    }

    public static void HideBanner(String unitId) {
        AdRelay.onUiThread(() -> {
            AdmobPort sdk = port;
            if (sdk != null) {
                sdk.hideBanner(unitId);
            }
        });
    }

    private static AdmobPort.Format formatOf(String format) {
        try {
            return AdmobPort.Format.valueOf(format.toUpperCase(Locale.ROOT));
        } catch (IllegalArgumentException | NullPointerException e) {
            throw new IllegalArgumentException("no such ad format: " + format, e);
        }
    }

    static String name(AdmobPort.Format format) {
        return format.name().toLowerCase(Locale.ROOT);
    }

    private static String key(AdmobPort.Format format, String unitId) {
        return format + " " + unitId;
    }

    /** One load's callbacks, dropped once a newer load of the unit has started. */
    private static final class Relay implements AdmobPort.Listener {
        private final AdmobPort.Format format;
        private final String unitId;
        private final int generation;

        Relay(AdmobPort.Format format, String unitId, int generation) {
            this.format = format;
            this.unitId = unitId;
            this.generation = generation;
        }

        private boolean current(Boolean nowLoaded) {
            synchronized (generations) {
                String key = key(format, unitId);
                if (generations.getOrDefault(key, 0) != generation) {
                    return false;
                }
                if (nowLoaded != null) {
                    loaded.put(key, nowLoaded);
                }
                return true;
            }
        }

        private void send(String event, String message) {
            AdRelay.send(NETWORK, name(format) + "." + event,
                    message == null ? unitId : unitId + "\n" + message);
        }

        @Override
        public void loaded() {
            if (current(true)) {
                send("loaded", null);
            }
        }

        @Override
        public void failedToLoad(String message) {
            if (current(false)) {
                send("failedToLoad", message == null ? "" : message);
            }
        }

        @Override
        public void closed() {
            if (current(null)) {
                send("closed", null);
            }
        }

        @Override
        public void failedToShow(String message) {
            if (current(null)) {
                send("failedToShow", message == null ? "" : message);
            }
        }

        @Override
        public void earnedReward() {
            if (current(null)) {
                send("earnedReward", null);
            }
        }
    }
}

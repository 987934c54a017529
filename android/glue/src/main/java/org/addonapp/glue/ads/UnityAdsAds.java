package org.addonapp.glue.ads;

/**
 * The Unity Ads adapter the native side calls by name (static methods of text arguments). The
 * SDK's callbacks reach the engine as nativeAdCallback("UnityAds", EVENT, DETAIL) with the events
 * of UnityAdsPort, unchanged.
 */
public final class UnityAdsAds {
    public static final String NETWORK = "UnityAds";

    private static volatile UnityAdsPort port;

    private UnityAdsAds() {}

    /** The SDK; without one initialisation fails with a message that says so. */
    public static void use(UnityAdsPort sdk) {
        port = sdk;
    }

    private static final UnityAdsPort.Callback TO_ENGINE =
            (event, detail) -> AdRelay.send(NETWORK, event, detail);

    /** testMode: "true" or "false". */
    public static void Initialize(String gameId, String testMode) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk == null) {
                TO_ENGINE.on("init.failed", "INTERNAL_ERROR\nno Unity Ads SDK in this build");
                return;
            }
            sdk.initialize(AdRelay.activity(), gameId, Boolean.parseBoolean(testMode), TO_ENGINE);
        });
    }

    public static void SetMetaData(String category, String key, String value) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk != null) {
                sdk.setMetaData(AdRelay.activity(), category, key, value);
            }
        });
    }

    public static boolean IsInitialized() {
        UnityAdsPort sdk = port;
        return sdk != null && sdk.isInitialized();
    }

    public static void Load(String placementId) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk == null) {
                TO_ENGINE.on("load.failed", placementId + "\nINITIALIZE_FAILED\nno Unity Ads SDK in this build");
                return;
            }
            sdk.load(placementId, TO_ENGINE);
        });
    }

    public static void Show(String placementId) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk == null) {
                TO_ENGINE.on("show.failure", placementId + "\nNOT_INITIALIZED\nno Unity Ads SDK in this build");
                return;
            }
            sdk.show(AdRelay.activity(), placementId, TO_ENGINE);
        });
    }

    public static void LoadBanner(String placementId, String position) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk == null) {
                TO_ENGINE.on("banner.failed", placementId + "\nno Unity Ads SDK in this build");
                return;
            }
            sdk.loadBanner(AdRelay.activity(), placementId, position, TO_ENGINE);
        });
    }

    public static void ShowBanner(String placementId) {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk != null) {
                sdk.showBanner(placementId);
            }
        });
    }

    public static void HideBanner() {
        AdRelay.onUiThread(() -> {
            UnityAdsPort sdk = port;
            if (sdk != null) {
                sdk.hideBanner();
            }
        });
    }
}

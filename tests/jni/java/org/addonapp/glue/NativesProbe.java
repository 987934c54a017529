package org.addonapp.glue;

/**
 * Calls the engine's natives as the glue does (they are package private), for the JNI tests.
 * The tests load it through jnitest.OwnLoader, so the native test library is loaded, and its
 * JNI_OnLoad finds EngineNatives, through an app's class loader.
 */
public final class NativesProbe {
    private NativesProbe() {}

    public static void Load(String path) {
        System.load(path);
        EngineNatives.nativeTakeCallsForTest();
    }

    /** Every native once, in the order of the contract's table; then what the library recorded. */
    public static String CallEach() {
        int first = EngineNatives.nativeFrame(0.016f);
        int second = EngineNatives.nativeFrame(10.5f);
        EngineNatives.nativeStart("/data/files", "/data/ünï 😀", 28);
        EngineNatives.nativeTouch(EngineNatives.TOUCH_CANCEL, 10.5f, -2f);
        EngineNatives.nativeBack();
        EngineNatives.nativeLifecycle(EngineNatives.LIFECYCLE_STOPPED);
        EngineNatives.nativeSurface(new Object(), 1080, 2400);
        EngineNatives.nativeSurface(null, 0, 0);
        EngineNatives.nativeInsets(0, 96, 0, 48);
        EngineNatives.nativeAdCallback("Admob", "load.failure", "banner\n3\nno fill: 😀 \0 end");
        EngineNatives.nativeAdCallback(null, "", null);
        return "answered " + first + " " + second + "\n" + EngineNatives.nativeTakeCallsForTest();
    }

    /**
     * What a native whose C++ side throws makes Java see (the exception's class and message),
     * then what the library records after it.
     */
    public static String ThrowThenBack(String message) {
        String seen;
        try {
            EngineNatives.nativeThrowForTest(message);
            seen = "no exception";
        } catch (RuntimeException e) {
            seen = e.getClass().getName() + ": " + e.getMessage();
        }
        EngineNatives.nativeBack();
        return seen + "\n" + EngineNatives.nativeTakeCallsForTest();
    }
}

package org.addonapp.glue;

/**
 * The engine's native entry points, registered by the native library's JNI_OnLoad (see
 * NATIVES.md beside the build). Every call but nativeStart's is made on the engine thread only;
 * a C++ exception arrives as a RuntimeException with the exception's message.
 *
 * <p>Nothing here may name an Android class: the native test library loads this class on a
 * desktop JVM. The surface is passed as an Object for that reason.
 */
public final class EngineNatives {
    /** nativeLifecycle states. */
    public static final int LIFECYCLE_RESUMED = 1;
    public static final int LIFECYCLE_PAUSED = 2;
    public static final int LIFECYCLE_STOPPED = 3;

    /** nativeTouch actions, the values of MotionEvent's. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_UP = 1;
    public static final int TOUCH_MOVE = 2;
    public static final int TOUCH_CANCEL = 3;

    /** What nativeFrame answers: keep running, or close the app (the scene asked to quit). */
    public static final int FRAME_CONTINUE = 0;
    public static final int FRAME_QUIT = 1;

    private EngineNatives() {}

    /**
     * Once per process, on the engine thread, before the first frame: the persistent data
     * directory, the folder the packaged assets were extracted to, and the device's language in
     * the engine's numbering (LanguageIds).
     */
    static native void nativeStart(String dataDir, String assetsDir, int systemLanguage);

    /** One frame of dt seconds; answers FRAME_CONTINUE or FRAME_QUIT. */
    static native int nativeFrame(float dt);

    /** The primary pointer, in pixels of the surface. */
    static native void nativeTouch(int action, float x, float y);

    static native void nativeBack();

    static native void nativeLifecycle(int state);

    /** The drawing surface (an android.view.Surface) and its size; null when it is gone. */
    static native void nativeSurface(Object surface, int width, int height);

    /** What system bars and cut-outs cover, in pixels from each edge: the safe area's margins. */
    static native void nativeInsets(int left, int top, int right, int bottom);

    /** An ad SDK's callback; see the ad adapters for the events and their detail text. */
    static native void nativeAdCallback(String network, String event, String detail);

    /** Only the native test library registers this: throws std::runtime_error(message). */
    static native void nativeThrowForTest(String message);

    /** Only the native test library registers this: the calls it received, one per line. */
    static native String nativeTakeCallsForTest();
}

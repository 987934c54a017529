package org.addonapp.glue;

/** The engine in the native library (libaddon-app.so). */
final class NativeEngine implements Engine {
    static final String LIBRARY = "addon-app";

    NativeEngine() {
        System.loadLibrary(LIBRARY);
    }

    @Override
    public void start(String dataDir, String assetsDir, int systemLanguage) {
        EngineNatives.nativeStart(dataDir, assetsDir, systemLanguage);
    }

    @Override
    public int frame(float dt) {
        return EngineNatives.nativeFrame(dt);
    }

    @Override
    public void touch(int action, float x, float y) {
        EngineNatives.nativeTouch(action, x, y);
    }

    @Override
    public void back() {
        EngineNatives.nativeBack();
    }

    @Override
    public void lifecycle(int state) {
        EngineNatives.nativeLifecycle(state);
    }

    @Override
    public void surface(Object surface, int width, int height) {
        EngineNatives.nativeSurface(surface, width, height);
    }

    @Override
    public void insets(int left, int top, int right, int bottom) {
        EngineNatives.nativeInsets(left, top, right, bottom);
    }

    @Override
    public void adCallback(String network, String event, String detail) {
        EngineNatives.nativeAdCallback(network, event, detail);
    }
}

package org.addonapp.glue;

/** What the Java side asks of the engine. The engine thread is the only caller. */
public interface Engine {
    void start(String dataDir, String assetsDir, int systemLanguage);

    /** Answers EngineNatives.FRAME_CONTINUE or FRAME_QUIT. */
    int frame(float dt);

    void touch(int action, float x, float y);

    void back();

    void lifecycle(int state);

    void surface(Object surface, int width, int height);

    void insets(int left, int top, int right, int bottom);

    void adCallback(String network, String event, String detail);
}

package org.addonapp.glue.ads;

import android.app.Activity;
import java.util.concurrent.Executor;
import org.addonapp.glue.AppGlue;
import org.addonapp.glue.EngineThread;

/**
 * The two threads between the engine and an ad SDK. The engine calls the adapters on its own
 * thread; the SDKs want the UI thread and a live activity, and call back on the UI thread (or a
 * thread of their own). So every SDK call goes to the UI thread, and every callback is posted to
 * the engine thread as nativeAdCallback(network, event, detail), where it runs between frames and
 * never inside the engine's call that caused it.
 */
public final class AdRelay {
    /** What receives the callbacks; the engine thread's engine in the app. */
    public interface Sink {
        void adCallback(String network, String event, String detail);
    }

    private static volatile Executor ui = AppGlue.uiThread();
    private static volatile Sink sink = AdRelay::toEngine;

    private AdRelay() {}

    /** For tests: where SDK calls run and where callbacks go. */
    public static void use(Executor uiThread, Sink callbacks) {
        ui = uiThread;
        sink = callbacks;
    }

    static void onUiThread(Runnable work) {
        ui.execute(work);
    }

    /** The activity on screen; the SDKs show their ads over it. */
    static Activity activity() {
        Activity current = AppGlue.currentActivity;
        if (current == null) {
            throw new IllegalStateException("no activity to show ads in");
        }
        return current;
    }

    static void send(String network, String event, String detail) {
        sink.adCallback(network, event, detail == null ? "" : detail);
    }

    private static void toEngine(String network, String event, String detail) {
        EngineThread engine = AppGlue.runningEngineThread();
        if (engine != null) {
            engine.execute(() -> engine.engine().adCallback(network, event, detail));
        }
    }
}

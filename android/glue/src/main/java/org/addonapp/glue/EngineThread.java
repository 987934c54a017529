package org.addonapp.glue;

import android.util.Log;
import java.util.ArrayDeque;
import java.util.concurrent.Executor;
import java.util.function.Supplier;

/**
 * The engine's main thread: it starts the engine, then runs one frame after another and, before
 * each frame, the work posted to it (touches, the back key, lifecycle changes, ad callbacks), in
 * the order posted. The engine is only ever called here, so the engine needs no locks of its own.
 *
 * <p>Frames stop while the app is paused; posted work still runs then. The thread lives as long
 * as the process: the scene outlives any one activity, which Android destroys and recreates at
 * will (a rotation, a change of language or of dark mode).
 */
public final class EngineThread extends Thread implements Executor {
    /** Told on the engine thread when a frame answered FRAME_QUIT. */
    public interface QuitListener {
        void onQuit();
    }

    static final long FRAME_NANOS = 16_666_667L;

    private final Engine engine;
    private final String dataDir;
    private final Supplier<String> assetsDir;
    private final int systemLanguage;
    private final QuitListener quitListener;

    private final Object lock = new Object();
    private final ArrayDeque<Runnable> pending = new ArrayDeque<>();
    private boolean paused = true;
    private boolean finished;

    /** assetsDir is asked on the engine thread before the engine starts: it may extract them. */
    public EngineThread(Engine engine, String dataDir, Supplier<String> assetsDir, int systemLanguage,
            QuitListener quitListener) {
        super("engine");
        this.engine = engine;
        this.dataDir = dataDir;
        this.assetsDir = assetsDir;
        this.systemLanguage = systemLanguage;
        this.quitListener = quitListener;
    }

    public Engine engine() {
        return engine;
    }

    /** Runs the work on the engine thread before its next frame. Any thread may post. */
    @Override
    public void execute(Runnable work) {
        synchronized (lock) {
            pending.add(work);
            lock.notifyAll();
        }
    }

    /** Paused, no frames run; posted work still does. */
    public void setPaused(boolean paused) {
        synchronized (lock) {
            this.paused = paused;
            lock.notifyAll();
        }
    }

    /** Ends the loop after the work already posted; the engine is not called again. */
    public void finish() {
        synchronized (lock) {
            finished = true;
            lock.notifyAll();
        }
    }

    @Override
    public void run() {
        engine.start(dataDir, assetsDir.get(), systemLanguage);
        long last = System.nanoTime();
        while (true) {
            Runnable work;
            boolean frame;
            synchronized (lock) {
                while (pending.isEmpty() && !finished
                        && (paused || System.nanoTime() - last < FRAME_NANOS)) {
                    waitFor(paused ? 0 : FRAME_NANOS - (System.nanoTime() - last));
                }
                work = pending.poll();
                if (work == null && finished) {
                    return;
                }
                frame = work == null && !paused;
            }
            if (work != null) {
                runGuarded(work);
                continue;
            }
            if (frame) {
                long now = System.nanoTime();
                // After a pause the first frame must not see the whole pause as its time step.
                float dt = (float) Math.min(now - last, 4 * FRAME_NANOS) / 1e9f;
                last = now;
                int answer;
                try {
                    answer = engine.frame(dt);
                } catch (RuntimeException e) {
                    report(e);
                    continue;
                }
                if (answer == EngineNatives.FRAME_QUIT && quitListener != null) {
                    quitListener.onQuit();
                }
            }
        }
    }

    private void waitFor(long nanos) {
        try {
            if (nanos <= 0) {
                lock.wait();
            } else {
                lock.wait(nanos / 1_000_000L, (int) (nanos % 1_000_000L));
            }
        } catch (InterruptedException e) {
            interrupt();
            finished = true;
        }
    }

    /** A failure in one event must not end the engine's thread, and with it the app. */
    private void runGuarded(Runnable work) {
        try {
            work.run();
        } catch (RuntimeException e) {
            report(e);
        }
    }

    private static void report(RuntimeException e) {
        Log.e(AppGlue.LOG_TAG, "the engine failed", e);
    }
}

package org.addonapp.glue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** An engine that records what it is told (frames only counted) and on which thread. */
final class RecordingEngine implements Engine {
    private final List<String> calls = new ArrayList<>();
    final AtomicInteger frames = new AtomicInteger();
    volatile int frameAnswer = EngineNatives.FRAME_CONTINUE;
    volatile Thread thread;

    private synchronized void record(String call) {
        thread = Thread.currentThread();
        calls.add(call);
        notifyAll();
    }

    synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    /** Waits until the call was recorded (a failure after 10 s, not a timing). */
    synchronized void await(String call) throws InterruptedException {
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (!calls.contains(call)) {
            long left = end - System.nanoTime();
            if (left <= 0) {
                throw new AssertionError("never told " + call + "; told " + calls);
            }
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
    }

    @Override
    public void start(String dataDir, String assetsDir, int systemLanguage) {
        record("start " + systemLanguage);
    }

    @Override
    public int frame(float dt) {
        thread = Thread.currentThread();
        frames.incrementAndGet();
        synchronized (this) {
            notifyAll();
        }
        return frameAnswer;
    }

    @Override
    public void touch(int action, float x, float y) {
        record("touch " + action + " " + x + " " + y);
    }

    @Override
    public void back() {
        record("back");
    }

    @Override
    public void lifecycle(int state) {
        record("lifecycle " + state);
    }

    @Override
    public void surface(Object surface, int width, int height) {
        record("surface " + width + "x" + height);
    }

    @Override
    public void insets(int left, int top, int right, int bottom) {
        record("insets " + left + " " + top + " " + right + " " + bottom);
    }

    @Override
    public void adCallback(String network, String event, String detail) {
        record("ad " + network + " " + event + " " + detail);
    }
}

package org.addonapp.glue;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.assertTrue;

import java.util.Arrays;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import org.junit.After;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.annotation.Config;

@RunWith(RobolectricTestRunner.class)
@Config(sdk = 35)
public class EngineThreadTest {
    private final RecordingEngine engine = new RecordingEngine();
    private EngineThread thread;

    @After
    public void stop() throws InterruptedException {
        if (thread != null) {
            thread.finish();
            thread.join(10_000);
        }
    }

    private EngineThread start(EngineThread.QuitListener quit) {
        thread = new EngineThread(engine, "/data", () -> "/assets", 28, quit);
        thread.start();
        return thread;
    }

    @Test
    public void postedWorkRunsOnTheEngineThreadInTheOrderPostedEvenWhilePaused() throws Exception {
        start(null);
        thread.execute(() -> engine.touch(0, 1f, 2f));
        thread.execute(engine::back);
        thread.execute(() -> engine.lifecycle(EngineNatives.LIFECYCLE_PAUSED));
        engine.await("lifecycle 2");

        assertEquals(Arrays.asList("start 28", "touch 0 1.0 2.0", "back", "lifecycle 2"), engine.calls());
        assertSame(thread, engine.thread);
        assertEquals("no frame runs before the app is resumed", 0, engine.frames.get());
    }

    @Test
    public void framesRunWhileResumedAndAFrameThatAnswersQuitIsTold() throws Exception {
        CountDownLatch quit = new CountDownLatch(1);
        engine.frameAnswer = EngineNatives.FRAME_QUIT;
        start(quit::countDown);
        thread.setPaused(false);
        assertTrue("the quitting frame was told", quit.await(10, TimeUnit.SECONDS));
        assertTrue(engine.frames.get() >= 1);
    }

    @Test
    public void aFailingEventDoesNotEndTheEngineThread() throws Exception {
        start(null);
        thread.execute(() -> {
            throw new RuntimeException("boom in the engine");
        });
        thread.execute(engine::back);
        engine.await("back");
        assertTrue(thread.isAlive());
    }
}

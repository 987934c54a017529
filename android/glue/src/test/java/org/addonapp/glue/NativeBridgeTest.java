package org.addonapp.glue;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertThrows;
import static org.junit.Assume.assumeTrue;

import org.junit.BeforeClass;
import org.junit.Test;

/**
 * The engine's natives as the native test library registers them (NATIVES.md): names and
 * signatures agree with EngineNatives (JNI_OnLoad registers every one of them, so a mismatch
 * fails the load), arguments arrive intact, and a C++ exception arrives as a Java one. Skipped
 * unless addon.jni.testlib names the library.
 */
public class NativeBridgeTest {
    @BeforeClass
    public static void loadTheTestLibrary() {
        String path = System.getProperty("addon.jni.testlib", "");
        assumeTrue("addon.jni.testlib names no native test library", !path.isEmpty());
        System.load(path);
        EngineNatives.nativeTakeCallsForTest();
    }

    @Test
    public void framesAreCountedAndEveryCallArrivesWithItsArguments() {
        assertEquals(1, EngineNatives.nativeFrame(0.016f));
        assertEquals(2, EngineNatives.nativeFrame(0.5f));
        EngineNatives.nativeStart("/data/files", "/data/assets-7", 28);
        EngineNatives.nativeTouch(EngineNatives.TOUCH_MOVE, 10.5f, -2f);
        EngineNatives.nativeBack();
        EngineNatives.nativeLifecycle(EngineNatives.LIFECYCLE_PAUSED);
        EngineNatives.nativeSurface(null, 0, 0);
        EngineNatives.nativeInsets(0, 96, 0, 48);
        EngineNatives.nativeAdCallback("UnityAds", "show.failure",
                "Rewarded_Android\nNOT_READY\nçà 😀 \0 end");

        assertEquals(String.join("\n",
                "frame 0.016",
                "frame 0.5",
                "start /data/files /data/assets-7 28",
                "touch 2 10.5 -2",
                "back",
                "lifecycle 2",
                "surface null 0 0",
                "insets 0 96 0 48",
                "ad UnityAds show.failure Rewarded_Android\\nNOT_READY\\nçà 😀 \\0 end"),
                EngineNatives.nativeTakeCallsForTest());
    }

    @Test
    public void aCppExceptionArrivesAsARuntimeExceptionAndTheLibraryStaysUsable() {
        RuntimeException e = assertThrows(RuntimeException.class,
                () -> EngineNatives.nativeThrowForTest("the scene is broken: ünïcode 😀"));
        assertEquals("the scene is broken: ünïcode 😀", e.getMessage());
        EngineNatives.nativeTakeCallsForTest();
        EngineNatives.nativeBack();
        assertEquals("back", EngineNatives.nativeTakeCallsForTest());
    }
}

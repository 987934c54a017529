package com.unity3d.player;

import jnitest.TestActivity;

/** Stands in for the engine's Java player class, which keeps the current activity. */
public final class UnityPlayer {
    public static TestActivity currentActivity = new TestActivity("main");

    private UnityPlayer() {}
}

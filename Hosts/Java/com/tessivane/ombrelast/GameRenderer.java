package com.tessivane.ombrelast;

import static java.nio.charset.StandardCharsets.UTF_8;

/**
 * The Java end of libombrelast.so. An activity derives from it, and makes every call on the thread that owns the
 * OpenGL ES 2 context. Texts cross as UTF-8 bytes, because JNI's own strings are not quite UTF-8.
 */
public abstract class GameRenderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("ombrelast");
    }

    /** A message from the game: {"name": "...", "parameters": {...}}. */
    protected abstract void onMessage(String json);

    protected void onKeyboardWanted(boolean visible) {}

    /** Optional, and only before the first {@link #nativeInit}. An empty text keeps the default. */
    public final void configure(String dataFolder, String savesFolder, String languageCode) {
        nativeConfigure(dataFolder.getBytes(UTF_8), savesFolder.getBytes(UTF_8), languageCode.getBytes(UTF_8));
    }

    /** A reply to the game, in the form of a message. */
    public final void reply(String json) {
        nativeReply(json.getBytes(UTF_8));
    }

    /** Enter is "\n". */
    public final void insertText(String text) {
        nativeInsertText(text.getBytes(UTF_8));
    }

    /**
     * Call it with every new context: the first call launches the game, and later ones bring its textures back.
     *
     * @throws IllegalStateException when the data folder or the context is unusable
     */
    public final native void nativeInit(int width, int height);

    /** Moves the game on by the real time since the last call, and draws it. */
    public final native void nativeRender();

    /** Places are in pixels from the top left. */
    public final native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);

    /** In units of gravity: +x is right, +y is up, and z is -1 for a device that lies face up. */
    public final native void nativeTilt(float x, float y, float z);

    public final native void nativeDeleteBackward();

    public final native void nativeKeyboardDismissed();

    public final native void nativePause();

    public final native void nativeResume();

    public final native void nativeLowMemory();

    private native void nativeConfigure(byte[] dataFolder, byte[] savesFolder, byte[] languageCode);

    private native void nativeInsertText(byte[] text);

    private native void nativeReply(byte[] json);

    // Called by the library.
    private void receive(byte[] json) {
        onMessage(new String(json, UTF_8));
    }
}

import com.tessivane.ombrelast.GameRenderer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Plays the part of an activity. Its arguments are the data folder and an empty folder for saves. */
public final class JavaHostTest extends GameRenderer {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 384;
    /** More colours than a frame without its textures can have. */
    private static final int PICTURE_COLORS = 50;

    private final List<String> messages = new ArrayList<>();

    private static native void makeContext(int width, int height);

    private static native void dropContext();

    private static native int countColors(int width, int height);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("offscreen-context");
        JavaHostTest test = new JavaHostTest();
        makeContext(WIDTH, HEIGHT);
        test.refusesTheDefaultDataFolderOnADesktop();

        test.configure(arguments[0], arguments[1], "fr");
        test.launches();
        test.booksAReward(Path.of(arguments[1], "PLAYER_DATA_0.plist"));
        test.takesInput();
        test.comesBackInANewContext();
        dropContext();
    }

    @Override
    protected void onMessage(String json) {
        messages.add(json);
    }

    private void refusesTheDefaultDataFolderOnADesktop() {
        try {
            nativeInit(WIDTH, HEIGHT);
            check(false, "a missing data folder is refused");
        } catch (IllegalStateException refusal) {
            check(refusal.getMessage().contains("obb/com.tessivane.ombrelast/"), "the refusal names the folder");
        }
    }

    private void launches() {
        nativeInit(WIDTH, HEIGHT);
        check(count("applicationDidFinishLaunching") == 1, "the launch is announced");
        renderUntil(() -> countColors(WIDTH, HEIGHT) > PICTURE_COLORS, "a picture is drawn");
    }

    private void booksAReward(Path profile) throws Exception {
        int before = toes(profile);
        reply("{\"name\": \"processRewardWithAmount\", \"parameters\": {\"rewardAmount\": \"25\"}}");
        renderUntil(() -> count("BurstlyManagerInstanceDelegateReturnedFromInterstitial") == 1, "a reward is booked");
        check(toes(profile) == before + 25, "the reward is saved");
    }

    /** Each entry must at least be exported under its name, and put up with nonsense. */
    private void takesInput() {
        for (int phase : new int[] {TOUCH_BEGAN, TOUCH_MOVED, TOUCH_CANCELLED, TOUCH_ENDED, 9}) {
            nativeTouches(phase, new int[] {0, 1}, new float[] {5, 9}, new float[] {5});
        }
        nativeTilt(0.1f, 0.1f, -1);
        insertText("\u2620");
        nativeDeleteBackward();
        nativeKeyboardDismissed();
        reply("{");
        nativeLowMemory();
    }

    private void comesBackInANewContext() {
        nativePause();
        makeContext(WIDTH, HEIGHT);
        nativeInit(WIDTH, HEIGHT);
        nativeRender();
        check(countColors(WIDTH, HEIGHT) > PICTURE_COLORS, "the textures come back");
        nativeResume();
        check(count("applicationWillEnterForeground") == 1, "the return is announced");
        check(count("applicationDidFinishLaunching") == 1, "the game is launched only once");
    }

    private static int toes(Path profile) throws Exception {
        Matcher balance = Pattern.compile("ToesBalance</key>\\s*<string>(\\d+)").matcher(Files.readString(profile));
        return balance.find() ? Integer.parseInt(balance.group(1)) : 0;
    }

    private long count(String name) {
        return messages.stream().filter(json -> json.contains('"' + name + '"')).count();
    }

    private void renderUntil(BooleanSupplier condition, String what) {
        long deadline = System.nanoTime() + 60_000_000_000L;
        do {
            check(System.nanoTime() < deadline, what);
            nativeRender();
        } while (!condition.getAsBoolean());
    }

    private static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError("Expected: " + what);
    }
}

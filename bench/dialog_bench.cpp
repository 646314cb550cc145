// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Usage: dialog_bench [--pairs N] [--dialogs N] [--heap-dialogs N]
// [--expand-runs N] [--large-runs N] [--word-runs N] [--skip PARTS]. Runs emulated task
// dialogs as a host runs them (the Qt adapter's set-up call, then
// TTaskDialog::Execute) beside QMessageBox with the same texts and buttons on
// the Qt platform of the process (offscreen with QT_QPA_PLATFORM=offscreen,
// X11 under `xvfb-run -a`; scripts/bench.sh runs both) and prints one table:
// each row's figures, its goal and PASS or FAIL. A dialog's first frame is the
// moment after the window system received the first paint that shows the
// dialog's text (the emulated form's text view, the message box's label);
// each dialog is closed right after it. First frames are medians over
// interleaved batches (--pairs batches of --dialogs dialogs of each kind,
// after ten warm-up dialogs); the heap is the allocator's bytes in use
// (mallinfo2) after dialog 10 and after dialog --heap-dialogs of each kind;
// an expansion is timed from the click on the expand control to the first
// paint with the window, the text and the lower area at their expanded size
// and place (learnt from one expansion left to settle); large contents (1 MB with 10,000 links and
// 2 MB with 20,000) are run alternately --large-runs times, and so are
// contents of one word without a break point (256 KB, 512 KB, 1 MB and 2 MB),
// --word-runs times. --skip takes a comma-separated list of: frame, heap,
// expand, large, word.
#include "VennabyTaskDialog/setup.h"
#include "VennabyTaskDialog/taskdialog.h"
#include "bench/benchtexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The longest a dialog may take to show its first frame before the bench
// gives up on it and closes it.
constexpr int FrameDeadlineMs = 120000;

// Watches every paint of the program. Once a paint of a widget that `shows`
// accepts has been delivered, the frame is complete: the call queued from
// here runs after the painting and after the window system was handed the
// picture, and calls `then` with the painted widget's window.
class PaintProbe : public QObject {
public:
    std::function<bool(QWidget &)> shows;
    std::function<void(QWidget &window)> then;

    PaintProbe() { qApp->installEventFilter(this); }
    ~PaintProbe() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || !shows)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!shows(*widget))
            return false;
        shows = nullptr;
        QPointer<QWidget> window = widget->window();
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                if (window && then)
                    then(*window);
            },
            Qt::QueuedConnection);
        return false;
    }
};

QTextEdit *textView(QWidget &window)
{
    return window.findChild<QTextEdit *>(QStringLiteral("redit"));
}

// The emulated form's text view, painted with text in it.
bool emulatedTextPainted(QWidget &widget)
{
    auto *view = qobject_cast<QTextEdit *>(widget.parentWidget());
    return view && view->viewport() == &widget && view->objectName() == QLatin1String("redit")
        && !view->document()->isEmpty();
}

// The message box's main text, painted.
bool messageTextPainted(QWidget &widget)
{
    return widget.objectName() == QLatin1String("qt_msgbox_label");
}

void closeDialog(QWidget &window, int result)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        dialog->done(result);
    else
        window.close();
}

// Gives up on a dialog that never shows its frame: closes the modal window.
class Deadline {
public:
    explicit Deadline(int ms)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            expired_ = true;
            if (QWidget *modal = QApplication::activeModalWidget())
                closeDialog(*modal, 2);
        });
        timer_.start(ms);
    }
    bool expired() const { return expired_; }

private:
    QTimer timer_;
    bool expired_ = false;
};

// The texts and buttons of the everyday dialog, the same for both kinds.
const char *const Title = "Bench";
const char *const Instruction = "Do you want to save the changes to the document?";
const char *const Content = "The document has been changed since it was last saved. If you close it without saving, "
                            "the changes are lost.";

struct Run {
    double firstFrameMs = -1;
    bool ok = false;
};

// One emulated dialog from Execute to its first frame; `whenUp` then acts on
// the form (the default closes it).
Run runEmulated(const std::function<void(TTaskDialog &)> &configure, const std::function<void(QWidget &)> &whenUp = {})
{
    Run run;
    PaintProbe probe;
    Clock::time_point start;
    probe.shows = emulatedTextPainted;
    probe.then = [&](QWidget &window) {
        run.firstFrameMs = msSince(start);
        run.ok = true;
        if (whenUp)
            whenUp(window);
        closeDialog(window, 1);
    };
    TTaskDialog dialog;
    dialog.Title = Title;
    dialog.Instruction = Instruction;
    dialog.Content = Content;
    dialog.Icon = IconInformation;
    dialog.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    if (configure)
        configure(dialog);
    Deadline deadline(FrameDeadlineMs);
    start = Clock::now();
    dialog.Execute();
    run.ok = run.ok && !deadline.expired();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

Run runMessageBox()
{
    Run run;
    PaintProbe probe;
    Clock::time_point start;
    probe.shows = messageTextPainted;
    probe.then = [&](QWidget &window) {
        run.firstFrameMs = msSince(start);
        run.ok = true;
        closeDialog(window, QMessageBox::Ok);
    };
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(Title));
    box.setIcon(QMessageBox::Information);
    box.setText(QString::fromUtf8(Instruction));
    box.setInformativeText(QString::fromUtf8(Content));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    Deadline deadline(FrameDeadlineMs);
    start = Clock::now();
    box.exec();
    run.ok = run.ok && !deadline.expired();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// --- The table. ---

struct Row {
    std::string what;
    std::string measured;
    std::string goal;
    bool pass = false;
};

std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

std::string bytesText(double bytes)
{
    if (std::abs(bytes) >= 1024.0 * 1024.0)
        return format("%.1f MB", bytes / (1024.0 * 1024.0));
    return format("%.0f kB", bytes / 1024.0);
}

void printTable(const std::vector<Row> &rows, const QString &platform)
{
    std::size_t whatWidth = 4, measuredWidth = 8, goalWidth = 4;
    for (const Row &r : rows) {
        whatWidth = std::max(whatWidth, r.what.size());
        measuredWidth = std::max(measuredWidth, r.measured.size());
        goalWidth = std::max(goalWidth, r.goal.size());
    }
    std::printf("\nDialogs on the Qt platform \"%s\"\n", qPrintable(platform));
    std::printf("%-*s  %-*s  %-*s  %s\n", int(whatWidth), "What", int(measuredWidth), "Measured", int(goalWidth),
        "Goal", "Result");
    for (const Row &r : rows)
        std::printf("%-*s  %-*s  %-*s  %s\n", int(whatWidth), r.what.c_str(), int(measuredWidth), r.measured.c_str(),
            int(goalWidth), r.goal.c_str(), r.pass ? "PASS" : "FAIL");
    std::fflush(stdout);
}

// --- The measures. ---

void measureFirstFrames(std::vector<Row> &rows, int pairs, int dialogs)
{
    constexpr int WarmUp = 10;
    for (int i = 0; i < WarmUp; ++i) {
        runEmulated({});
        runMessageBox();
    }
    std::vector<double> emulated, boxes, ratios;
    bool ok = true;
    for (int p = 0; p < pairs; ++p) {
        std::vector<double> e, b;
        // The order alternates, so that neither kind always runs on a warmer cache.
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (p % 2 == 0))
                for (int i = 0; i < dialogs; ++i) {
                    const Run r = runEmulated({});
                    ok = ok && r.ok;
                    e.push_back(r.firstFrameMs);
                }
            else
                for (int i = 0; i < dialogs; ++i) {
                    const Run r = runMessageBox();
                    ok = ok && r.ok;
                    b.push_back(r.firstFrameMs);
                }
        }
        emulated.push_back(median(e));
        boxes.push_back(median(b));
        ratios.push_back(emulated.back() / boxes.back());
    }
    const double ratio = median(ratios);
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    rows.push_back({ "warm Execute -> first frame with text",
        format("%.2f ms vs %.2f ms QMessageBox", median(emulated), median(boxes))
            + format(": %.2fx (%.2f-%.2fx)", ratio, *lo, *hi),
        "at most 1.0x", ok && ratio <= 1.0 });
}

void measureHeap(std::vector<Row> &rows, int dialogs)
{
    constexpr int From = 10;
    auto growth = [dialogs](const std::function<Run()> &one) {
        std::size_t before = 0;
        for (int i = 1; i <= dialogs; ++i) {
            one();
            if (i == From)
                before = mallinfo2().uordblks;
        }
        return static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    };
    // The message box first: the emulated dialogs would otherwise fill the
    // style's caches that the message box then finds full.
    const double boxGrowth = growth([] { return runMessageBox(); });
    const double emulatedGrowth = growth([] { return runEmulated({}); });
    rows.push_back({ format("heap growth, dialog %.0f -> %.0f", From, dialogs),
        bytesText(emulatedGrowth) + " (QMessageBox: " + bytesText(boxGrowth) + ")", "under 150 kB",
        emulatedGrowth < 150 * 1024 });
}

void sendClick(QWidget &widget)
{
    const QPointF at = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

std::string detailLines(int lines)
{
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += "Line " + std::to_string(i) + " of the details that the expand control shows.\n";
    return text;
}

// What an expansion changes: the window's height, the text view's height
// and the place of the lower area (which may slide into place after the
// window has grown).
struct Size {
    int window = 0;
    int view = 0;
    int lower = 0;
    bool operator==(const Size &) const = default;
};

Size sizeOf(QWidget &window)
{
    QTextEdit *view = textView(window);
    QWidget *lower = window.findChild<QWidget *>(QStringLiteral("Panel2"));
    return { window.height(), view ? view->height() : 0, lower ? lower->y() : 0 };
}

// Runs events until done() holds or the deadline passes.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The expanded size of a dialog with these details: the size the window
// keeps once nothing has changed for a while after the click.
Size expandedSize(const std::string &details)
{
    Size size;
    runEmulated([&](TTaskDialog &d) { d.Expandedtext = details; },
        [&](QWidget &window) {
            auto *control = window.findChild<QWidget *>(QStringLiteral("image2"));
            if (!control)
                return;
            sendClick(*control);
            Size last = sizeOf(window);
            QElapsedTimer steady;
            steady.start();
            waitFor(
                [&] {
                    const Size now = sizeOf(window);
                    if (!(now == last)) {
                        last = now;
                        steady.restart();
                    }
                    return steady.elapsed() > 1000;
                },
                FrameDeadlineMs);
            size = last;
        });
    return size;
}

// From the click on the expand control to the first paint of the expanded
// window with everything in its final place.
double expansionMs(const std::string &details, Size expanded, bool &ok)
{
    double ms = -1;
    runEmulated([&](TTaskDialog &d) { d.Expandedtext = details; },
        [&](QWidget &window) {
            auto *control = window.findChild<QWidget *>(QStringLiteral("image2"));
            if (!control) {
                ok = false;
                return;
            }
            PaintProbe probe;
            bool painted = false;
            Clock::time_point start;
            QPointer<QWidget> form = &window;
            probe.shows = [&](QWidget &widget) { return form && widget.window() == form && sizeOf(*form) == expanded; };
            probe.then = [&](QWidget &) {
                ms = msSince(start);
                painted = true;
            };
            start = Clock::now();
            sendClick(*control);
            ok = waitFor([&] { return painted; }, FrameDeadlineMs) && ok;
        });
    return ms;
}

void measureExpansion(std::vector<Row> &rows, int runs)
{
    for (int lines : { 20, 200 }) {
        const std::string details = detailLines(lines);
        const Size expanded = expandedSize(details);
        bool ok = expanded.window > 0;
        std::vector<double> times;
        for (int i = 0; i < runs && ok; ++i)
            times.push_back(expansionMs(details, expanded, ok));
        const double ms = median(times);
        rows.push_back({ format("expand click -> expanded frame, %.0f lines", lines),
            ok ? format("%.1f ms (window %.0f px tall)", ms, expanded.window) : std::string("not measured"),
            "under 150 ms", ok && ms < 150 });
    }
}

void measureLarge(std::vector<Row> &rows, int runs)
{
    constexpr std::size_t MB = 1024 * 1024;
    const std::string one = tdbench::contentWithAnchors(MB, 10000);
    const std::string two = tdbench::contentWithAnchors(2 * MB, 20000);
    std::vector<double> oneMs, twoMs;
    int tallest = 0, widest = 0;
    bool ok = true;
    auto run = [&](const std::string &content, std::vector<double> &times) {
        const Run r = runEmulated([&](TTaskDialog &d) { d.Content = content; },
            [&](QWidget &window) {
                tallest = std::max(tallest, window.frameGeometry().height());
                widest = std::max(widest, window.frameGeometry().width());
            });
        ok = ok && r.ok;
        times.push_back(r.firstFrameMs);
    };
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            run(one, oneMs);
            run(two, twoMs);
        } else {
            run(two, twoMs);
            run(one, oneMs);
        }
    }
    const double a = median(oneMs), b = median(twoMs);
    rows.push_back({ "1 MB, 10,000 links -> first frame", format("%.0f ms", a), "(linear: see the ratio)", ok });
    rows.push_back({ "2 MB, 20,000 links -> first frame", format("%.0f ms: %.2fx the 1 MB time", b, b / a),
        "at most 2.2x", ok && b / a <= 2.2 });
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    rows.push_back({ "large content: largest window",
        format("%.0f x %.0f px (screen %.0f", widest, tallest, screen.width()) + format(" x %.0f px)", screen.height()),
        "within the screen", ok && tallest <= screen.height() && widest <= screen.width() });
}

// A content that is one word of bytes letters: nowhere may a line break but
// where the word meets the edge of the text.
void measureLongWord(std::vector<Row> &rows, int runs)
{
    constexpr std::size_t KB = 1024;
    const std::size_t sizes[] = { 256 * KB, 512 * KB, 1024 * KB, 2048 * KB };
    constexpr std::size_t SizeCount = std::size(sizes);
    std::array<std::vector<double>, SizeCount> times;
    bool ok = true;
    for (int i = 0; i < runs; ++i) {
        // Each turn the other way round, so that no size always runs first.
        for (std::size_t k = 0; k < SizeCount; ++k) {
            const std::size_t n = i % 2 == 0 ? k : SizeCount - 1 - k;
            const std::string word(sizes[n], 'x');
            const Run r = runEmulated([&](TTaskDialog &d) { d.Content = word; });
            ok = ok && r.ok;
            times[n].push_back(r.firstFrameMs);
        }
    }
    std::array<double, SizeCount> ms {};
    for (std::size_t n = 0; n < SizeCount; ++n)
        ms[n] = median(times[n]);
    rows.push_back({ "one word, 256 KB / 512 KB / 1 MB -> first frame",
        format("%.0f / %.0f / %.0f ms", ms[0], ms[1], ms[2]) + format(" (%.2fx, %.2fx)", ms[1] / ms[0], ms[2] / ms[1]),
        "1 MB under 2 s", ok && ms[2] < 2000 });
    rows.push_back({ "one word, 2 MB -> first frame", format("%.0f ms: %.2fx the 1 MB time", ms[3], ms[3] / ms[2]),
        "at most 2.2x", ok && ms[3] / ms[2] <= 2.2 });
}

// The offscreen platform says for every window that it cannot pass size hints on.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    standardHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated task dialogs against QMessageBox."));
    parser.addHelpOption();
    const QCommandLineOption pairsOption(QStringLiteral("pairs"),
        QStringLiteral("Interleaved batches of first frames."), QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption dialogsOption(QStringLiteral("dialogs"),
        QStringLiteral("Dialogs of each kind in a batch."), QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption heapOption(QStringLiteral("heap-dialogs"),
        QStringLiteral("Dialogs of each kind for the heap growth."), QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption expandOption(QStringLiteral("expand-runs"),
        QStringLiteral("Timed expansions of each height."), QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption largeOption(QStringLiteral("large-runs"), QStringLiteral("Runs of each large content."),
        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption wordOption(QStringLiteral("word-runs"),
        QStringLiteral("Runs of each content of one word."), QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption skipOption(QStringLiteral("skip"),
        QStringLiteral("Measures left out: frame, heap, expand, large, word (comma-separated)."),
        QStringLiteral("parts"));
    parser.addOptions({ pairsOption, dialogsOption, heapOption, expandOption, largeOption, wordOption, skipOption });
    parser.process(app);
    const QStringList skip = parser.value(skipOption).split(QLatin1Char(','), Qt::SkipEmptyParts);

    tdplatform::installQtPlatform();
    std::vector<Row> rows;
    if (!skip.contains(QLatin1String("frame")))
        measureFirstFrames(rows, parser.value(pairsOption).toInt(), parser.value(dialogsOption).toInt());
    if (!skip.contains(QLatin1String("heap")))
        measureHeap(rows, parser.value(heapOption).toInt());
    if (!skip.contains(QLatin1String("expand")))
        measureExpansion(rows, parser.value(expandOption).toInt());
    if (!skip.contains(QLatin1String("large")))
        measureLarge(rows, parser.value(largeOption).toInt());
    if (!skip.contains(QLatin1String("word")))
        measureLongWord(rows, parser.value(wordOption).toInt());
    tdplatform::uninstallQtPlatform();

    printTable(rows, QGuiApplication::platformName());
    return 0;
}

#include "recordedpage.h"

#include "platform/platform.h"
#include "winfs.h"

QStringList RecordedPage::texts() const { return {lines[5], lines[4], lines[3], lines[2], lines[1]}; }

QString RecordedPage::stageName(Stage stage)
{
    switch (stage) {
    case Stage::Download:
        return "Download";
    case Stage::Copy:
        return "Copy";
    case Stage::Bootloader:
        return "Bootloader";
    case Stage::Complete:
        break;
    }
    return "Complete";
}

void RecordedPage::show()
{
    if (changed)
        changed();
}

void RecordedPage::setValue(int v)
{
    if (v > maximum || v < 0) {
        if (maximum != 0)
            return;
    }
    value = v;
}

void RecordedPage::setRange(int max)
{
    maximum = max;
    if (value > maximum || value < -1)
        value = -1;
}

void RecordedPage::stepBegun(int, const QString& title) { steps << title; }

void RecordedPage::stageCurrent(Stage stage) { stages << "current " + stageName(stage); }

void RecordedPage::stageDone(Stage stage) { stages << "done " + stageName(stage); }

void RecordedPage::progressValue(int v)
{
    setValue(v);
    show();
}

void RecordedPage::progressRange(int max)
{
    setRange(max);
    show();
}

void RecordedPage::progressBytes(quint64 done, quint64 total)
{
    // The page counts thousandths.
    setRange(1000);
    setValue(total == 0 ? 0 : done >= total ? 1000 : int(double(done) * 1000 / double(total)));
    show();
}

void RecordedPage::busy(bool on)
{
    if (on && !busyNow)
        maximumBeforeBusy = maximum;
    busyNow = on;
    setRange(on ? 0 : maximumBeforeBusy);
    show();
}

void RecordedPage::line(int line, const QString& html)
{
    lines[line] = html;
    show();
}

void RecordedPage::pathLine(int line, const QString& html, const QString& path)
{
    lines[line] = QString(html).replace("%1", path.toHtmlEscaped());
    pathLines << lines[line];
    show();
}

void RecordedPage::clearLine(int line)
{
    if (line == 1)
        downloadProgress.start();
    lines[line].clear();
    show();
}

void RecordedPage::downloaded(qint64 bytes, qint64 total, bool wide)
{
    const quint64 done = quint64(qMax<qint64>(bytes, 0));
    const quint64 all = quint64(qMax<qint64>(total, 0));
    if (!wide) {
        setRange(int(total));
        setValue(int(bytes));
    } else if (total > 0) {
        progressBytes(done, all);
    } else {
        setRange(0);
        setValue(0);
    }
    lines[1] = "<b>Downloaded:</b> " + downloadProgress.text(done, all);
    show();
}

void RecordedPage::completed() { ++completions; }

void RecordedPage::failed(const QString& step, const QString& reason) { failures << step + ": " + reason; }

RunQuestions::Overwrite ScriptedAnswers::overwrite(const QString& path)
{
    overwriteAsked << path;
    if (whileAsked)
        whileAsked(path);
    return overwrites.isEmpty() ? fallback : overwrites.takeFirst();
}

bool ScriptedAnswers::goOnDespiteBitLocker(const QString& drive)
{
    bitLockerAsked << drive;
    if (whileAsked)
        whileAsked(drive);
    return bitLocker;
}

void ScriptedAnswers::tellFailure(const QString& step, const QString& reason)
{
    failures << step + ": " + reason;
}

RecordedEngine::RecordedEngine()
{
    w.observer = &page;
    w.questions = &answers;
    w.tempDir = winfs::q(platform::createPrivateTempDir());
}

// The program's only window: the form, its slots, and the run it starts. The
// run is the install engine (engine/installengine.h) the window holds; the
// window shows its progress and answers its questions.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "run/progressline.h"
#include <memory>
#include <vector>

#include "engine/installengine.h"
#include "ui_lodestrapui.h"

class QLabel;
class QPushButton;
class QCheckBox;
class QSpinBox;
class catalogrenewal;

class lodestrap : public QWidget,
                  private Ui::lodestrapui,
                  private RunObserver,
                  private RunQuestions {
    Q_OBJECT

public:
    explicit lodestrap(QWidget* parent = nullptr);
    ~lodestrap() override;

    void prepareWindow();

    // The run this window starts: its choices, its state and its operations.
    InstallEngine run;

    // Drives offered on the first page.
    QStringList listDrivesForType();
    QStringList listOfferedDrives();
    void refreshDriveList();
    // What the first page says about the chosen drive's file system.
    void showDriveNote();

    // Catalog
    void fillCatalog();
    // Starts fetching the catalog from its address (the window does not wait).
    void renewCatalog();
    bool catalogRenewalRunning() const;
    // The address the catalog is renewed from: LODESTRAP_CATALOG_URL, else the
    // settings file's catalogUrl=, else the default; empty: no renewal.
    static QString catalogUrl();
    static QString catalogCacheDirectory();

    // Progress stages
    static void markStageCurrent(QLabel* stage);
    static void markStageDone(QLabel* stage);
    // The bar's value for `done` of `total` bytes, in thousandths.
    static constexpr int progressBarMaximum = 1000;
    static int progressPerMille(quint64 done, quint64 total);
    void setProgressBytes(quint64 done, quint64 total);
    // `html` with %1 replaced by `path`, cut in the middle to fit the label;
    // the whole line is the tool tip when it was cut.
    static void setPathLine(QLabel* label, const QString& html, const QString& path);

    // The run as the first page chose it.
    RunChoices choicesOfForm() const;
    bool validateChoices();
    // The target drive before anything is written (type, file system, room).
    bool checkTargetDrive();
    // Switches to the progress page and runs the installation.
    void runInstallation();
    // The catalog file's version chosen on the first page; none for the
    // built-in lists.
    const CatalogVersion* chosenCatalogVersion() const;
    // Why the chosen catalog version does not fit on `root` or into the
    // temporary folder, with the figures; empty when it fits.
    QString downloadRoomProblem(const QString& root) const;
    // The rate and time left of the download in hand.
    ProgressLine downloadProgress;
    void showCompletionPage();
    void showFailurePage(const QString& step, const QString& reason);
    // The first page's choice to keep the live system's changes on a USB
    // drive, and its state for the chosen source and target (enabled with
    // the sizes the drive allows, or disabled and why).
    bool persistenceWanted = false;
    qint64 persistenceSize = 0;
    QCheckBox* persistcheckbox = nullptr;
    QSpinBox* persistsizebox = nullptr;
    void setupPersistenceChoice();
    void updatePersistenceChoice();
    // Format Drive for the USB target (app/formatchoice.cpp): shown, ticked
    // with the reason when the drive needs it; at OK refused or confirmed.
    QLabel* formatdrivereason = nullptr;
    QString formatReasonShown; // null: not yet judged for the drive chosen
    void setupFormatChoice();
    void updateFormatChoice();
    bool formatChoiceConfirmed();

private slots:
    void on_distroselect_currentIndexChanged(int distroselectIndex);
    void on_showalldrivescheckbox_clicked();
    void on_typeselect_currentIndexChanged(int typeselectIndex);
    void on_dverselect_currentIndexChanged();
    void on_diskimagetypeselect_currentIndexChanged();
    void on_FloppyFileSelector_clicked();
    void on_KernelFileSelector_clicked();
    void on_InitrdFileSelector_clicked();
    void on_CfgFileSelector_clicked();
    void on_cancelbutton_clicked();
    void on_okbutton_clicked();
    void on_frebootbutton_clicked();
    void on_fexitbutton_clicked();
    void on_stopbutton_clicked();
    void on_driveselect_currentIndexChanged();
    void on_backbutton_clicked();

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);

protected:
    // Closing during a run asks whether to stop it.
    void closeEvent(QCloseEvent* event) override;

private:
    // The progress page (app/progresspage.cpp).
    QLabel* stageLabel(RunObserver::Stage stage) const;
    QLabel* lineLabel(int line) const;
    void stageCurrent(Stage stage) override;
    void stageDone(Stage stage) override;
    void progressValue(int value) override;
    void progressRange(int maximum) override;
    void progressBytes(quint64 done, quint64 total) override;
    void busy(bool on) override;
    void line(int line, const QString& html) override;
    void pathLine(int line, const QString& html, const QString& path) override;
    void clearLine(int line) override;
    bool barBusy = false;
    int barMaximumBeforeBusy = 0;
    void downloaded(qint64 bytes, qint64 total, bool wide) override;
    void completed() override;
    void checkSkippable(bool on) override;
    QPushButton* skipcheckbutton = nullptr;
    void failed(const QString& step, const QString& reason) override;
    // The run's questions, as message boxes (app/runquestionboxes.cpp).
    Overwrite overwrite(const QString& path) override;
    bool goOnDespiteBitLocker(const QString& drive) override;
    // app/livepartitionbox.cpp
    bool takePartitionForLiveSystem(const QString& drive, qint64 bytes) override;
    void tellFailure(const QString& step, const QString& reason) override;
    bool confirmFormat(const QString& root, const QString& driveText) override;

    // The catalog's pieces: the original built-in list, the entries of a
    // catalog file, a fetched catalog arriving.
    void fillBuiltInCatalog();
    static QString welcomeText();
    void showCatalogFile();
    void catalogFetched(const QByteArray& text, const QString& failure);
    std::shared_ptr<catalogrenewal> renewal; // shared: deletable where its type is unknown
    // The checksum lists of pattern versions, fetched to name their release.
    std::vector<std::shared_ptr<catalogrenewal>> releaseLookups;
    void lookUpReleases();
    // After a stop: what the run wrote goes, and the window closes (or the
    // first page comes back, after the Stop button).
    void finishStoppedRun();
    bool askToStop();
    bool stopReturnsToFirstPage = false;
    // The first page again with the choices kept, the run's own notes gone.
    void showFirstPageAgain();
    void resetProgressPage();
    // A source on the user's disk has no download stage.
    void leaveOutDownloadStage();
    void setFieldText(QLineEdit* field, const QString& text);
    QString openFileDialog(const QString& caption);
};

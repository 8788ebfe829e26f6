#pragma once

#include "widgets/page.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <functional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QSettings;
class QStatusBar;
class QTabWidget;

namespace numerilo {

class CalculationRunner;
class SolutionForm;
class Notebook;
class NotebookKeeper;
class TAboutForm;
struct RunRecord;

// The main window: a section title, two levels of tabbed pages, a status bar
// holding the busy indicator's bar and the exact line, the menu, and the
// actions that the pages' compute buttons run, in the catalogue's order. The
// pages come from the page registry, each with its declaration; its entry
// filters and the boxes "Обновить" empties come from what its calculations
// read and write (PageWiring). A calculation flows:
//   declaration (Calculation) -> run (CalculationRunner: busy indicator, the
//   boxes' texts to the run, which reads each once and computes) -> record
//   (RunRecord) -> its results shown and spoken in their controls ->
//   listeners: the status line's exact line, the worked solution; an error
//   goes to the error report.
// Controls carry their designer names as objectName.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click(bool keep);
    // A notebook file opened in place of the notebook shown, kept in that
    // file from now on; one that cannot be read is told and left as it is.
    void openNotebook(const QString &path);
    // The notebook file to open once the window is shown, in place of the
    // kept one (the command line's).
    void openAtStart(const QString &path);

    QLabel *Panel1;
    QTabWidget *PageControl1;
    QTabWidget *PageControl2 = nullptr;
    QStatusBar *StatusBar1;
    QProgressBar *ProgressBar1;
    // Right of the bar: the exact forms of the last run of the page in view.
    QLabel *ExactLabel;

    QMenuBar *MainMenu1;
    QMenu *File1, *N1;
    QAction *N2, *N3, *N4, *N5, *N6;

    // Holds the pages' compute actions, named as they declare them.
    QObject *ActionList1;

    // Made hidden right after the main window; "О программе" shows it.
    TAboutForm *AboutForm;
    // Made when "Решение" first shows it beside the main window; it follows
    // the page in view.
    SolutionForm *SolutionForm1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFrame();
    void createPages();
    void createMenu();
    void createActions();
    // Puts the page of `row` on its tab control; it sets its title into the
    // section title as it comes into view. It gets its filters, its boxes
    // emptied by "Обновить", its calculations bound, and its actions once all
    // pages are in.
    void addPage(const PageRow &row);
    void setSectionTitle(const QString &title);
    // Sets the title of a page that came into view, then that of the selected
    // sub-page it holds, if any: the title names the page in front.
    void pageCameIntoView(QWidget *page);
    // The page in front, down to the innermost selected sub-page.
    QWidget *pageInView() const;
    void runEnded(const RunRecord &record);
    void showExactLine();
    void showPageInSolution();
    // Reads the kept notebook, or the one to open, once the first frame is
    // on the screen.
    void startKeeping();
    QSettings &settings();

    QHash<QWidget *, QString> m_sectionTitles;
    // The page of each calculation.
    QHash<const Calculation *, QWidget *> m_pageOf;
    // The pages' handlers by the ids of their calculations, until
    // createActions.
    QHash<QString, std::function<void()>> m_handlers;
    // The boxes "Обновить" empties, in the order of their names' numbers.
    QList<QLineEdit *> m_refreshedBoxes;
    Notebook *m_notebook;
    NotebookKeeper *m_keeper;
    QString m_openedPath; // the notebook file opened, kept in place of the kept one
    QString m_openAtStart; // the command line's, opened after the first frame
    std::unique_ptr<QSettings> m_settings;
    // Each page's exact line of its last run.
    QHash<QWidget *, QString> m_exactLines;
    std::unique_ptr<CalculationRunner> m_runner;
    bool m_shownBefore = false;
};

} // namespace numerilo

#pragma once

#include "widgets/calculation.h"
#include "widgets/entryfilter.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <unordered_map>

class QLineEdit;

namespace numerilo {

class CalculationRunner;

// A compute action of a page: the calculation it runs, and the handler that
// runs it.
struct PageAction
{
    const Calculation *calculation;
    std::function<void()> handler;
};

// An input box and the variant of the entry filter it gets.
struct InputBox
{
    QLineEdit *box;
    EntryVariant variant;
};

// What a page asks of the window it is put in: its actions, in the page's
// order; its filtered input boxes; and the boxes that "Обновить" empties.
struct PageWiring
{
    QList<PageAction> actions;
    QList<InputBox> inputs;
    QList<QLineEdit *> refreshed;
};

// A page of calculators: it lays out its controls and holds its calculations,
// and runs them on the runner of the window it is put in, of which it knows
// nothing else.
class Page : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual PageWiring wiring() = 0;
    // Binds every calculation the page's actions run to its controls, and
    // gives its results their roles; from now on they run on `runner`.
    void bind(CalculationRunner *runner);

protected:
    // A calculation run of `calculation`, as its handler makes it.
    RunRecord run(const Calculation &calculation);
    // Enter (or Return) in any of `boxes` runs `calculations` in their order,
    // each whose button is enabled, and stops at the first that fails.
    void computeOnEnter(const QList<QLineEdit *> &boxes,
                        const QList<const Calculation *> &calculations);

private:
    CalculationRunner *m_runner = nullptr;
    // Node-based, so that a record may point at its calculation for good.
    std::unordered_map<const Calculation *, BoundCalculation> m_bound;
};

// Where a page stands in the window: on the top-level tabs, or among the
// plane-geometry pages.
enum class PageTabs { Top, PlaneGeometry };

// One page of the window: how it is made, its tab, its section title, and
// the places of its actions (in the page's order) in the window's action
// list. A row without a maker is the top-level page that holds the
// plane-geometry tabs.
struct PageRow
{
    Page *(*make)(QWidget *parent);
    PageTabs tabs;
    const char *name; // "TabSheet4"
    const char *caption; // of its tab
    const char *title; // set into the section title as it comes into view
    QList<int> actionPlaces;
};

template<class PageType> Page *makePage(QWidget *parent) { return new PageType(parent); }

} // namespace numerilo

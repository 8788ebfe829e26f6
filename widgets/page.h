#pragma once

#include "calc/catalogue.h"
#include "widgets/calculationrun.h"
#include "widgets/entryfilter.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <unordered_map>

class QLineEdit;

namespace numerilo {

// A compute action's handler, by the id of the calculation it runs.
struct PageAction
{
    const char *id; // "SpryamougAct"
    std::function<void()> handler;
};

// An input box and the variant of the entry filter it gets.
struct InputBox
{
    QLineEdit *box;
    EntryVariant variant;
};

// What a page asks of the window it is put in, all of it from its
// declaration: the boxes its calculations read, each with the filter its
// reading takes, and every box its calculations read or write, which
// "Обновить" empties.
struct PageWiring
{
    QList<InputBox> inputs;
    QList<QLineEdit *> refreshed;
};

// A page of calculators: it lays out the controls its declaration names and
// runs its calculations on the runner of the window it is put in, of which it
// knows nothing else. Enter in a box runs the calculations that read it (or
// that name it as the box they are entered from), in the page's order, each
// whose button is enabled, and stops at the first that fails.
class Page : public QWidget
{
    Q_OBJECT
public:
    Page(QWidget *parent, const PageDeclaration &declaration);

    const PageDeclaration &declaration() const { return m_declaration; }
    // The handler of each of its calculations.
    virtual QList<PageAction> actions() = 0;
    PageWiring wiring() const;
    // Binds every calculation to its controls, gives its results their
    // roles and its boxes their Enter; from now on they run on `runner`.
    void bind(CalculationRunner *runner);

protected:
    // A run of the page's calculation of that id, as its handler makes it.
    RunRecord run(const char *id);

private:
    void computeOnEnter(QLineEdit *box);

    const PageDeclaration &m_declaration;
    CalculationRunner *m_runner = nullptr;
    // Node-based, so that a binding stays where it is.
    std::unordered_map<const Calculation *, BoundCalculation> m_bound;
};

// Where a page stands in the window: on the top-level tabs, or among the
// plane-geometry pages.
enum class PageTabs { Top, PlaneGeometry };

// One page of the window: how it is made, its tab, and its declaration. A row
// without a maker is the top-level page that holds the plane-geometry tabs.
struct PageRow
{
    Page *(*make)(QWidget *parent);
    PageTabs tabs;
    const PageDeclaration *declaration;
};

template<class PageType> Page *makePage(QWidget *parent) { return new PageType(parent); }

} // namespace numerilo

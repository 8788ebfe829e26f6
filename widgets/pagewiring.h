#pragma once

#include "widgets/entryfilter.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace numerilo {

// A compute action of a page: its button triggers it, and it runs its
// handler as a calculation. `order` is its place among the actions of all
// pages in the window's list; the caption is the name unless given.
struct PageAction
{
    int order;
    const char *name;
    const char *category;
    QAbstractButton *button;
    std::function<void()> handler;
    const char *caption = nullptr;
};

// An input box and the variant of the entry filter it gets.
struct InputBox
{
    QLineEdit *box;
    EntryVariant variant;
};

// What a page asks of the window it is put in: its actions, its filtered
// input boxes, and the boxes that "Обновить" empties.
struct PageWiring
{
    QList<PageAction> actions;
    QList<InputBox> inputs;
    QList<QLineEdit *> refreshed;
};

// A page that declares its wiring; the window builds it from that alone.
class WiredPage
{
public:
    virtual PageWiring wiring() = 0;

protected:
    ~WiredPage() = default;
};

} // namespace numerilo

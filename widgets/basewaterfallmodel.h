#pragma once

#include <QObject>

namespace zorvcommon_qt_gui
{

// The window of item numbers that a waterfall can show: the items numbered
// from begin() up to, but not including, end(). Derived models keep the
// items themselves and report new and dropped ones through the protected
// operations.
class baseWaterfallModel_t : public QObject
{
    Q_OBJECT

public:
    ~baseWaterfallModel_t() override;

    int begin() const;
    int end() const;
    unsigned int itemCount() const;

    // Asks a derived model to drop its oldest item; the base holds no items
    // of its own and drops nothing.
    virtual bool dropItem();

signals:
    void itemAdded();
    void itemDropped();
    void modelReset();

protected:
    explicit baseWaterfallModel_t(QObject *parent = nullptr);

    // The items first ... first + count - 1.
    void reset(int first, int count);
    // One more item at the end.
    void _addItem();
    // One item less at the front; an empty model is left alone.
    void _dropItem();

private:
    int begin_ = 0;
    int end_ = 0;
};

} // namespace zorvcommon_qt_gui

#pragma once

#include <deque>

namespace quelt_common_qt
{

// A time-ordered, time-limited list of (time stamp, value) entries, oldest
// first. Readers keep indexes into it and correct them by dropped() after
// every change.
template <typename T> class dataHistory_t
{
public:
    struct entry_t {
        double timestamp;
        T value;
    };

    // An index into one history; index 0 is the oldest entry.
    class citer_t
    {
    public:
        citer_t(const dataHistory_t *history = nullptr, int index = -1) : m_history(history), m_index(index)
        {
        }

        bool isValid() const { return m_history && m_index >= 0 && m_index < m_history->size(); }
        double timestamp() const { return m_history->entry(m_index).timestamp; }
        const T &value() const { return m_history->entry(m_index).value; }
        const dataHistory_t *history() const { return m_history; }
        int index() const { return m_index; }

        citer_t &operator++() // next newer entry
        {
            ++m_index;
            return *this;
        }
        citer_t &operator--() // next older entry
        {
            --m_index;
            return *this;
        }
        // Keeps the iterator on its entry after entries were dropped in front.
        citer_t &operator-=(int dropped)
        {
            m_index -= dropped;
            return *this;
        }
        bool operator==(const citer_t &o) const { return m_history == o.m_history && m_index == o.m_index; }
        bool operator!=(const citer_t &o) const { return !(*this == o); }

    private:
        friend class dataHistory_t;
        const dataHistory_t *m_history;
        int m_index;
    };

    explicit dataHistory_t(double maxAge = 1800.0) : m_maxAge(maxAge) {}
    virtual ~dataHistory_t() = default;

    int size() const { return int(m_entries.size()); }
    const entry_t &entry(int index) const { return m_entries[std::size_t(index)]; }
    double maxAge() const { return m_maxAge; }
    // Entries removed from the front by the most recent add, trim or clear.
    int dropped() const { return m_dropped; }

    // The newest entry, or a not valid iterator when empty.
    citer_t newest() const { return citer_t(this, size() - 1); }

    virtual void add(const T &value, double t)
    {
        if (m_entries.empty()) {
            m_entries.push_back({t, value});
            m_dropped = 0;
        } else if (t >= m_entries.back().timestamp) {
            m_entries.push_back({t, value});
            trimFront(t);
        } else {
            // Time went backwards (or is not a number): start over.
            m_dropped = size();
            m_entries.clear();
            m_entries.push_back({t, value});
        }
    }

    virtual void trim(double t) { trimFront(t); }

    virtual void clear()
    {
        m_dropped = size();
        m_entries.clear();
    }

private:
    void trimFront(double t)
    {
        const double oldest = t - m_maxAge;
        int removed = 0;
        while (!m_entries.empty() && m_entries.front().timestamp < oldest) {
            m_entries.pop_front();
            ++removed;
        }
        m_dropped = removed;
    }

    std::deque<entry_t> m_entries;
    double m_maxAge;
    int m_dropped = 0;
};

// A history that also points at its largest and smallest value.
template <typename T> class minMaxDataHistory_t : public dataHistory_t<T>
{
    using base_t = dataHistory_t<T>;

public:
    using citer_t = typename base_t::citer_t;

    explicit minMaxDataHistory_t(double maxAge = 1800.0) : base_t(maxAge) {}

    // Copies point at the copy's own entries.
    minMaxDataHistory_t(const minMaxDataHistory_t &o)
        : base_t(o), m_maxIter(rebind(o.m_maxIter)), m_minIter(rebind(o.m_minIter))
    {
    }
    minMaxDataHistory_t &operator=(const minMaxDataHistory_t &o)
    {
        base_t::operator=(o);
        m_maxIter = rebind(o.m_maxIter);
        m_minIter = rebind(o.m_minIter);
        return *this;
    }

    citer_t maxIter() const { return m_maxIter; }
    citer_t minIter() const { return m_minIter; }

    void add(const T &value, double t) override
    {
        base_t::add(value, t);
        follow(m_maxIter, &value, [](const T &a, const T &b) { return a > b; });
        follow(m_minIter, &value, [](const T &a, const T &b) { return a < b; });
    }

    void trim(double t) override
    {
        base_t::trim(t);
        follow(m_maxIter, nullptr, [](const T &a, const T &b) { return a > b; });
        follow(m_minIter, nullptr, [](const T &a, const T &b) { return a < b; });
    }

    void clear() override
    {
        base_t::clear();
        m_maxIter = citer_t();
        m_minIter = citer_t();
    }

private:
    citer_t rebind(const citer_t &it) const { return it.history() ? citer_t(this, it.index()) : citer_t(); }

    // Keeps one extreme after a change (`added` is null after a trim);
    // `better` is strict, so the first of equal extremes stays.
    template <typename Better> void follow(citer_t &it, const T *added, Better better)
    {
        if (it.history())
            it -= this->dropped();
        if (!it.isValid()) {
            it = citer_t(this, 0);
            for (int i = 1; i < this->size(); ++i)
                if (better(this->entry(i).value, this->entry(it.index()).value))
                    it = citer_t(this, i);
        } else if (added && better(*added, it.value())) {
            it = this->newest();
        }
    }

    citer_t m_maxIter;
    citer_t m_minIter;
};

} // namespace quelt_common_qt

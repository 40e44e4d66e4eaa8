#pragma once

#include <functional>
#include <type_traits>

template <class LIST, class RECORDVIEW>
class CORQLogListView;

// Shared core of the record views: one non-owning pointer to a database record, null while the
// view is aimed at nothing. An unaimed view answers every read with the value-initialised result
// (0 for numbers, empty text) and ignores every write, so a caller may read a record it fetched
// without testing first. Copying a view copies the pointer.
template <class RECORD>
class CORQLogRecordView {
public:
    bool IsAimed() const { return m_pRecord != nullptr; }

protected:
    CORQLogRecordView() = default;
    ~CORQLogRecordView() = default;
    CORQLogRecordView(const CORQLogRecordView&) = default;
    CORQLogRecordView& operator=(const CORQLogRecordView&) = default;

    void Aim(RECORD* record) { m_pRecord = record; }

    template <class GETTER, class... ARGS>
    std::invoke_result_t<GETTER, const RECORD&, ARGS...> Read(GETTER getter, ARGS... args) const
    {
        using Result = std::invoke_result_t<GETTER, const RECORD&, ARGS...>;
        return m_pRecord != nullptr ? std::invoke(getter, *m_pRecord, args...) : Result();
    }

    template <class SETTER, class VALUE>
    void Write(SETTER setter, VALUE value)
    {
        if (m_pRecord != nullptr) std::invoke(setter, *m_pRecord, value);
    }

    // Editors and the interpolation hand over 0, 1 or a negative depth when they have none; such
    // a value (and not-a-number) must never overwrite a real top.
    void WriteTopDepth(double depth)
    {
        if (depth > kLowestTopDepth) Write(&RECORD::SetTopDepth, depth);
    }

private:
    // The list views re-aim their embedded record view on every GetData.
    template <class LIST, class RECORDVIEW>
    friend class CORQLogListView;

    static constexpr double kLowestTopDepth = 1.0;

    RECORD* m_pRecord = nullptr;
};

#pragma once
// A vector whose copies share their unchanged parts: its elements lie in pages of kPage, each
// held by a shared pointer, so copying it copies one pointer per page. Writing an element of a
// page that another copy still holds copies that page first (copy on write). Back keeps copies
// of a run's state; with this, a copy costs what the steps since the last one changed, not the
// whole of the program's arrays.
//
// Reading through a const reference never copies; a non-const operator[] is a write. It holds
// values of a regular type; it is not safe to use one from two threads at once (the copies may
// be used by different threads, as shared_ptr's count is atomic).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace bubble::pascal {

template <class T, std::size_t kPage = 512> class SharedPages {
    static_assert((kPage & (kPage - 1)) == 0, "a page holds a power of two elements");
    using Page = std::vector<T>;

public:
    SharedPages() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const T& operator[](std::size_t i) const { return (*pages_[i / kPage])[i % kPage]; }
    T& operator[](std::size_t i) { return Own(i / kPage)[i % kPage]; }
    // The same, never copying: for a reader that holds a non-const reference.
    const T& Get(std::size_t i) const { return (*this)[i]; }

    // n elements, every one value.
    void assign(std::size_t n, const T& value) {
        pages_.clear();
        size_ = 0;
        resize(n, value);
    }

    // Grows with value, or shrinks from the end (a call's frame comes and goes at the end).
    void resize(std::size_t n, const T& value = T()) {
        if (n > size_ && size_ % kPage != 0 && n <= (size_ / kPage + 1) * kPage) {
            // Within the last page (a call's frame, mostly): filled where it stands.
            Page& p = Own(size_ / kPage);
            std::fill(p.begin() + static_cast<std::ptrdiff_t>(size_ % kPage),
                      p.begin() + static_cast<std::ptrdiff_t>((n - 1) % kPage + 1), value);
            size_ = n;
            return;
        }
        if (n < size_ && (n - 1) / kPage == (size_ - 1) / kPage && n > 0) {
            size_ = n; // the last page stays; its elements past n are set again when it grows
            return;
        }
        Resize(n, value);
    }

    // How many pages this copy shares with another: for tests and benchmarks.
    std::size_t SharedWith(const SharedPages& other) const {
        std::size_t n = 0;
        for (std::size_t k = 0; k < pages_.size() && k < other.pages_.size(); ++k)
            n += pages_[k] == other.pages_[k];
        return n;
    }
    std::size_t Pages() const { return pages_.size(); }

    friend bool operator==(const SharedPages& a, const SharedPages& b) {
        if (a.size_ != b.size_)
            return false;
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (i % kPage == 0 && a.pages_[i / kPage] == b.pages_[i / kPage]) {
                i += kPage - 1; // the same page: equal
                continue;
            }
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }

private:
    // resize's other cases: pages added or dropped. Out of line, so that resize stays small.
    [[gnu::noinline]] void Resize(std::size_t n, const T& value) {
        if (n < size_) {
            pages_.resize((n + kPage - 1) / kPage);
            // The last page keeps its elements past n; they are set again when it grows.
            size_ = n;
            return;
        }
        std::size_t at = size_;
        while (at < n) {
            const std::size_t page = at / kPage;
            if (page == pages_.size())
                pages_.push_back(std::make_shared<Page>(kPage, value));
            else {
                Page& p = Own(page);
                const std::size_t end = std::min(n, (page + 1) * kPage);
                for (std::size_t k = at; k < end; ++k)
                    p[k % kPage] = value;
            }
            at = (page + 1) * kPage;
        }
        size_ = n;
    }

    Page& Own(std::size_t page) {
        std::shared_ptr<Page>& p = pages_[page];
        if (p.use_count() > 1) [[unlikely]]
            Unshare(p);
        return *p;
    }
    // Kept out of line: every write asks Own, few copy.
    [[gnu::noinline]] static void Unshare(std::shared_ptr<Page>& p) {
        p = std::make_shared<Page>(*p);
    }

    std::vector<std::shared_ptr<Page>> pages_;
    std::size_t size_ = 0;
};

} // namespace bubble::pascal

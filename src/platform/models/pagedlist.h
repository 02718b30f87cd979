#pragma once

#include "platform/async/scope.h"
#include "platform/models/listmodel.h"

namespace platform {

/// A list that comes from the server, whole or page by page as the view reaches its end.
/// Of two loads the later wins, and a page that failed is asked for again.
template <typename Row>
class PagedList : public ListModel<Row>
{
public:
    using Page = std::optional<QList<Row>>; ///< Nothing when the request failed.
    using Fetch = std::function<Task<Page>(int page)>;

    explicit PagedList(Scheduler &scheduler) : m_loading(scheduler)
    {
        QObject::connect(this, &RowModel::retryRequested, this, [this] { loadNextPage(); });
        QObject::connect(this, &RowModel::endReached, this, [this] {
            if (this->status() == RowModel::Ready)
                loadNextPage();
        });
    }

    /// Starts over from page 0. A page shorter than `pageSize` is the last; with 0, the first is.
    Task<> load(Fetch fetch, int pageSize = 0)
    {
        clear();
        m_fetch = std::move(fetch);
        m_pageSize = pageSize;
        m_hasMore = true;
        return loadNextPage();
    }

    void clear()
    {
        m_loading.cancel();
        m_nextPage = 0;
        m_hasMore = false;
        this->reset();
        this->setStatus(RowModel::Ready);
    }

    Task<> loadNextPage()
    {
        if (!m_hasMore || this->status() == RowModel::Loading)
            co_return;
        this->setStatus(RowModel::Loading);
        const Page page = co_await m_loading(m_fetch(m_nextPage));
        if (page) {
            ++m_nextPage;
            m_hasMore = m_pageSize > 0 && page->size() >= m_pageSize;
            this->insert(this->rowCount(), *page);
        }
        this->setStatus(page ? RowModel::Ready : RowModel::Failed);
    }

private:
    Fetch m_fetch;
    int m_pageSize = 0;
    int m_nextPage = 0;
    bool m_hasMore = false;
    Scope m_loading;
};

} // namespace platform

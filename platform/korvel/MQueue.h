#pragma once

#include <deque>
#include <mutex>
#include <utility>

// A queue between one producer thread and one consumer thread (the progress
// window, worker results). Every call takes the lock, so any thread may also
// clear it.
template <typename T> class TMQueue
{
public:
    void Put(T item)
    {
        std::lock_guard lock(FMutex);
        FItems.push_back(std::move(item));
    }
    // Takes the oldest item without waiting; false when the queue is empty.
    bool GetAny(T& item)
    {
        std::lock_guard lock(FMutex);
        if (FItems.empty())
            return false;
        item = std::move(FItems.front());
        FItems.pop_front();
        return true;
    }
    // Frees every item still queued.
    void Clear()
    {
        std::deque<T> old;
        {
            std::lock_guard lock(FMutex);
            old.swap(FItems);
        }
    }
    int GetCount() const
    {
        std::lock_guard lock(FMutex);
        return int(FItems.size());
    }
    bool IsEmpty() const { return GetCount() == 0; }

private:
    mutable std::mutex FMutex;
    std::deque<T> FItems;
};

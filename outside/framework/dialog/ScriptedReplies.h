#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

// The common part of the scripted services tests install: every request is recorded, and the
// replies queued beforehand answer them in order. Once the queue is empty the service answers as
// its default would, so a test queues only the answers it cares about.
template <class Request, class Reply>
class ScriptedReplies {
public:
    void AddReply(Reply reply) { m_replies.push_back(std::move(reply)); }

    const std::vector<Request>& Requests() const { return m_requests; }
    std::size_t PendingReplies() const { return m_replies.size(); }

protected:
    Reply Answer(Request request, Reply fallback)
    {
        m_requests.push_back(std::move(request));
        if (m_replies.empty()) return fallback;
        Reply reply = std::move(m_replies.front());
        m_replies.pop_front();
        return reply;
    }

private:
    std::vector<Request> m_requests;
    std::deque<Reply> m_replies;
};

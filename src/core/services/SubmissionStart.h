#pragma once

// The submit commands of the selection view's second page. The selection view calls
// them and goes back to its first page when they return; the automatic and the manual
// submission implement them. Without an implementation the page simply returns.
class SubmissionStart
{
public:
    virtual ~SubmissionStart() = default;
    // "&Submit" of the automatic module.
    virtual void submitAutomatic() = 0;
    // "&Start Submission assistant" of the manual module.
    virtual void submitManual() = 0;
};

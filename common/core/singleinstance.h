#pragma once

#include <memory>
#include <QString>

class QLockFile;

// Holds a lock in the user's temporary folder for as long as it lives, so that a
// second start of the same program can see the first one.
class SingleInstance {
public:
    explicit SingleInstance(const QString &programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // False when another running instance already holds the lock.
    bool isFirst() const;

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

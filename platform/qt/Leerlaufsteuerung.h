#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace korvintal {

/// Drives the idle passes of the application: after events, a zero-interval timer calls
/// the pass with count 0, and keeps calling it with a rising count while it returns true.
/// No pass runs while a modal dialog, message box or popup menu is open.
class Leerlaufsteuerung : public QObject {
public:
    /// pass(count) returns whether it has more to do.
    explicit Leerlaufsteuerung(std::function<bool(std::int32_t)> pass);
    ~Leerlaufsteuerung() override;

    /// Arms the next pass with count 0, as after an event.
    void Wecke();

    /// Number of passes run so far (for tests).
    std::uint64_t Durchlaeufe() const { return durchlaeufe_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Durchlauf();

    std::function<bool(std::int32_t)> pass_;
    QTimer timer_;
    std::int32_t zaehler_ = 0;
    std::uint64_t durchlaeufe_ = 0;
    bool imDurchlauf_ = false;
};

}  // namespace korvintal

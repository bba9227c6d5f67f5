/*
 * Keeps one entry on Qt's override-cursor stack per object; Restore replaces the top entry, so one
 * pop still balances.
 */
#include "platform/qt/CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace korvintal {

CWaitCursor::CWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

CWaitCursor::~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

void CWaitCursor::Restore() { QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor)); }

}  // namespace korvintal

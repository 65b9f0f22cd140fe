#pragma once

// Joins the administration framework to the program: its help, sound and
// help-option services, and the loading of its manager at start-up.

class QSqlDatabase;
class TTaskResult;

void installAdminServices();
bool loadAdminManagerStep(const QSqlDatabase &database, int appNum, TTaskResult &result);

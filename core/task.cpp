/*
 * Gives the activity runners' base classes their empty default behaviour.
 */
#include "core/task.h"

TTask::~TTask() = default;

void TTask::retranslate() {}

TAsyncTask::TAsyncTask(QObject *parent) : QObject(parent) {}

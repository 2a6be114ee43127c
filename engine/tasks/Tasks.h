#pragma once

// The whole task library in one include.

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"

/*
 * Connects the task window's close event to closing its id.
 */
#include "screens/TaskView.h"

#include "screens/WindowButtons.h"

void TaskView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_TASK", WindowButtons::closes(this, WinEnum::Game_Task_View));
}

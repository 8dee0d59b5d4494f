#pragma once
// The line movement's text and icon identifiers, for its resource script and its code.

#define TEXT_ICON 201
#define TEXT_NAME 3000
#define TEXT_LINE_FOLDER 3001
#define TEXT_LINE_FOLDER_INFO 3002
#define TEXT_MOVE_AT_START 3003
#define TEXT_MOVE_AT_START_INFO 3004
#define TEXT_START_X 3005
#define TEXT_START_X_INFO 3006
#define TEXT_START_Y 3007
#define TEXT_START_Y_INFO 3008
#define TEXT_END_X 3009
#define TEXT_END_X_INFO 3010
#define TEXT_END_Y 3011
#define TEXT_END_Y_INFO 3012
#define TEXT_SPEED 3013
#define TEXT_SPEED_INFO 3014
#define TEXT_AT_END 3015
#define TEXT_AT_END_INFO 3016
#define TEXT_BOUNCE 3017
#define TEXT_STOP 3018

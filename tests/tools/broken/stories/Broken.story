== Start
call LocalazationHandel
run NoSuchBlock
sound fx/no_such_effect
music chapter9/no_such_tune 1s
sprite Backdrop nowhere/sheet/face

== Start
call LocalazationHandel
run NoSuchBlock

// The achievements: the page comes up from the dark and goes back to the title.

== Start
call LocalazationHandle
fade in 0.6s

== ToTitle
fade out 0.6s
call BackToTitle

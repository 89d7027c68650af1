// The album: the desk lamp comes up, and the title waits behind it.

== Start
fade in 0.6s

== ToTitle
fade out 0.6s
call BackToTitle

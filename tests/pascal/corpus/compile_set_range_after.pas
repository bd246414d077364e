{ compile error: 9 -- Free Pascal refuses a range of constants after an integer variable in a
  set constructor ("type conflict between set elements"), though it takes them the other way
  round. }
program compile_set_range_after;
var s: set of 0..15; i: integer;
begin
  i := 2;
  s := [3..5, i];
  s := [i, 3..5];
  writeln(4 in s);
end.

{ compile error: 5:3 -- a constant cannot be assigned. }
program compile_constant_assign;
const n = 5;
begin
  n := 6;
  writeln(n);
end.

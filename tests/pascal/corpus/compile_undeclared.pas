{ compile error: 7:11 -- summ is declared, sum is not. }
program compile_undeclared;
var x, summ: integer;
begin
  x := 5;
  summ := x + 1;
  writeln(sum);
end.

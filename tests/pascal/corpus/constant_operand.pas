{ An operand of and/or that is a constant deciding the result, written on either side:
  Free Pascal drops the other operand while compiling, so the index error and the division
  by zero in it never happen. With "and true" the other operand runs and stops the program. }
program constant_operand;
var a: array[1..3] of integer;
  i, z: integer;
  b: boolean;
begin
  i := 5; z := 0;
  b := (a[i] = 0) or true;
  writeln(b);
  b := (10 div z = 1) and false;
  writeln(b);
  if (a[i] > 0) or (1 < 2) then writeln('a constant comparison decides too');
  b := false and (a[i] = 0);
  writeln(b);
  b := (a[i] = 0) and true;
  writeln(b);
end.

{ The roots of a*x*x + b*x + c = 0 for numbers typed by the user.
  The discriminant d = b*b - 4*a*c says how many there are: two
  when it is positive, one when it is zero, none when negative.
  sqrt takes the square root; :0:3 writes three decimals. }
program quadratic;
var
  a, b, c, d, x1, x2: real;
begin
  write('a b c: ');
  readln(a, b, c);
  if a = 0 then
    writeln('Not a quadratic equation: a is 0')
  else
  begin
    d := b * b - 4 * a * c;
    writeln('Discriminant: ', d:0:3);
    if d > 0 then
    begin
      x1 := (-b + sqrt(d)) / (2 * a);
      x2 := (-b - sqrt(d)) / (2 * a);
      writeln('Two roots: ', x1:0:3, ' and ', x2:0:3);
    end
    else if d = 0 then
    begin
      x1 := -b / (2 * a);
      writeln('One root: ', x1:0:3);
    end
    else
      writeln('No real roots');
  end;
end.
